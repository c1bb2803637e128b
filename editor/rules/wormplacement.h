// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "tlevel.h"

#include <array>
#include <optional>

namespace tarso::editor {

// The worm as the editor lays it: head, middle and tail in a straight line, the middle and the
// tail behind the head against its heading, and the cell in front of the head kept free so that
// the first step is safe. The described worm looks left: head n, middle n + 1, tail n + 2, which
// the editor shows with its own three tiles whatever heading the record names; a worm laid in
// another heading lies behind its head as the game sets it up, against the record's Direction.
struct EditorWormPiece {
    int cell;
    Tile tile;
};
using EditorWormPieces = std::array<EditorWormPiece, 3>;

// The heading a record's worm lies in, when it lies as the editor lays one: three cells inside
// the border, each holding the worm code. None for no worm and for one a damaged file left
// elsewhere.
std::optional<int> editorWormHeading(const TLevel &level);
bool hasEditorWorm(const TLevel &level);

// The pieces the editor draws for the record's worm, head first; only where it has one.
EditorWormPieces editorWormPieces(const TLevel &level);

// The cell nothing may be painted on while the record holds a worm: the one its head enters
// first. For the described worm, and for any worm not laid as the editor lays one, the cell left
// of the head.
int wormFrontCell(const TLevel &level);

// Whether a worm with its head on `head`, moving in `heading`, fits: its three cells inside the
// border and the cell in front of it holding floor.
bool wormFits(const TLevel &level, int head, int heading);

// Lays the worm in its three cells and names them in the record. The heading goes into the
// record only where `writeHeading` is set: the described placement keeps the record's own.
void layWorm(TLevel &level, int head, int heading, bool writeHeading);

// The heading after a quarter turn clockwise: left, up, right, down, and round again.
int headingTurnedClockwise(int heading);

} // namespace tarso::editor
