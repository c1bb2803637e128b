// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"

namespace tarso::platform {

// Whether a folder lies on a CD or DVD (ISO 9660 or UDF), where the programs write nothing.
bool isOnCdRom(const FilePath &folder);

} // namespace tarso::platform
