// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <vector>

namespace tarso {

// Which tile of the Wurm strip shows each piece of the worm. Steps are the cell-number
// differences of boardgeometry.h; a step that is none of the four gives 0, no tile.

// The head, by the heading it moves in.
int headTile(int heading);

// The piece on a cell the worm entered moving `entered` and leaves moving `leaves`: a straight
// piece when the two agree, else the corner joining the side it came in by and the side it
// goes out by.
int bodyTile(int entered, int leaves);

// The tail, by the step that leads from its cell to the next segment.
int tailTile(int step);

struct WormPiece {
    int cell;
    int tile;

    bool operator==(const WormPiece &) const = default;
};

// The worm of a record as it lies at the start of its level, straight behind the head in its
// heading: head, middle and tail. None when the record holds no worm that fits the board.
std::vector<WormPiece> startWormPieces(const TLevel &level);

} // namespace tarso
