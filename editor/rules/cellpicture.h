// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "tlevel.h"

#include <array>
#include <optional>

namespace tarso::editor {

// The described editor's worm lies to the right of its head and looks left: head, middle and
// tail. Fields that name cells without the worm code (a damaged file) show those cells as they
// are, so that what is painted over them shows on every redraw (wormplacement.h).
inline constexpr std::array<Tile, 3> EditorWormTiles{{{Strip::Wurm, 4}, {Strip::Wurm, 6}, {Strip::Wurm, 16}}};

// The tile the editor draws for a code: the game's, and for the stray codes 26..29, which the
// game shows as floor, the tile of their row (a door or key picture), so that a cell holding one
// shows that it holds something.
std::optional<Tile> editorTileForCode(int code);

// What the editor shows on a cell of a record: a piece of the editor's worm, else the tile of
// the cell's code, and floor for a code without a picture. Every drawing of the board agrees
// with it.
Tile cellPicture(const TLevel &level, int n);

} // namespace tarso::editor
