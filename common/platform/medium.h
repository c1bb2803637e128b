// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tarso::platform {

// Whether a folder lies on a CD or DVD (ISO 9660 or UDF), where the programs write nothing.
bool isOnCdRom(const QString &folder);

} // namespace tarso::platform
