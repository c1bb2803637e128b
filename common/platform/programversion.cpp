// SPDX-License-Identifier: GPL-3.0-or-later

#include "programversion.h"

#include "tarsoversion.h"

namespace tarso::platform {

QString programVersion()
{
    // QStringLiteral builds the string at compile time, so TARSO_VERSION must be a string literal.
    return QStringLiteral(TARSO_VERSION);
}

} // namespace tarso::platform
