// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QString>

namespace tarso::game {

// The level a typed password starts: the first of levels 1..lastLevel whose password has
// exactly the typed characters, or level 1 when the field is empty or nothing matches.
int levelForPassword(const LevelTable &levels, int lastLevel, const QString &typed);

} // namespace tarso::game
