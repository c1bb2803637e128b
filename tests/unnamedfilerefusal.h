// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarso::test {

// From now on, this process's opens of unnamed files (O_TMPFILE) fail as on a file system
// without them, so that a save falls back on a named draft beside its target. False when the system
// takes no such filter here.
bool refuseUnnamedFiles();

// The exit code of tst_killsave's helper when it was to save without unnamed files and cannot.
inline constexpr int UnnamedFilesNotRefusable = 3;

} // namespace tarso::test
