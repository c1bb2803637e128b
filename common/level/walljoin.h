// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

namespace tarso {

// Walls join as a designer draws them. The six wall pieces and the block are all deadly alike and
// differ only in looks, so each wall cell takes the piece that joins the wall cells beside it: a
// straight piece along a run, the corner where a wall turns, the block where it stands alone.
// Where three or four walls meet no piece joins them all: the straight piece along the wall that
// runs through is laid, vertical where walls lie above and below and none on both sides,
// horizontal otherwise. The editor's wall brush and the level generator both lay walls so.

// The wall pieces and the block, which join; the border's walls among them.
bool isJoiningWall(quint8 code);

// The piece for a cell by its wall neighbours.
quint8 joinedWallPiece(const TLevel &level, int n);

// Gives every inner wall cell the piece that joins its neighbours; the border stays.
void joinInnerWalls(TLevel &level);

} // namespace tarso
