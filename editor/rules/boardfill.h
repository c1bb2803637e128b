// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>

namespace tarso::editor {

// The area the fill tool fills from an editable cell: every editable cell joined to it through
// left, right, up and down neighbours holding the same code, the start first. The border bounds
// it as it bounds everything the editor changes. The game's flood (game/proof) follows the
// worm's way over the board, not equal codes, so it is no help here. None on the worm.
QList<int> fillArea(const TLevel &level, int start);

} // namespace tarso::editor
