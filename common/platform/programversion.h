// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tarso::platform {

// The project's version, "1.0.2.0", which both programs show. It comes from the build's one
// generated header, read by programversion.cpp alone, so that a new version rebuilds that file
// and nothing else.
QString programVersion();

} // namespace tarso::platform
