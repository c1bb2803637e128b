// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>

namespace tarso::editor {

// The joining wall brush. The six wall pieces and the block are all deadly alike and differ only
// in looks, so the brush picks for each wall cell the piece that joins the wall cells beside it:
// a straight piece along a run, the corner where a wall turns, the block where it stands alone.
// Where three or four walls meet no piece joins them all: the straight piece along the wall
// that runs through is laid, vertical where walls lie above and below and none on both sides,
// horizontal otherwise.

// The wall pieces and the block, which the brush joins; the border's walls among them.
bool isJoiningWall(quint8 code);

// The piece for an editable cell by its wall neighbours.
quint8 joinedWallPiece(const TLevel &level, int n);

// Lays walls on `cells` that may take them, or clears them to floor when `clear` is set, and
// joins each of those cells and their wall neighbours anew; the border and the worm stay.
// True when any cell changed.
bool brushWalls(TLevel &level, const QList<int> &cells, bool clear);

} // namespace tarso::editor
