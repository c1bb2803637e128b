// SPDX-License-Identifier: GPL-3.0-or-later

#include "systemerror.h"

#include <cstring>

namespace tarso {

// Decodes strerror()'s bytes from the locale's encoding into a QString.
QString systemErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace tarso
