// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QString>

namespace tarso::fuzz {

// Stops the run as a finding when an invariant does not hold. Unlike assert it stays on in
// every build type, and it names the invariant in libFuzzer's report.
void require(bool holds, const char *invariant);

// A scratch folder of this fuzz run, made once and removed at exit: on a memory file system when
// there is one, since the targets that need one write a file for nearly every input.
QString scratchFolder();
// A path in that folder.
QString scratchPath(const QString &fileName);

// A record dumps to a level text that parses back to it byte for byte, and that text is the one
// it dumps to again.
void requireDumpRoundTrip(int number, const TLevel &level);

} // namespace tarso::fuzz
