// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tarso {

// The C library's text for a failed call's error number, in the desktop's language where the
// system has it translated; the programs' own words around it stay German.
QString systemErrorText(int error);

} // namespace tarso
