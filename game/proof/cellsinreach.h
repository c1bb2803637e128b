// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "tlevel.h"

#include <bitset>

namespace tarso::proof {

// The cells of `level` that the worm's head could ever step onto, as far as the board alone
// tells: every cell the rules let the head enter from one in reach without turning back, starting
// at the head's with the level's heading; a door once a key of its colour was eaten on the way,
// the worm going on from that key; nothing beyond an exit, which ends the level. The worm's body,
// its length and the clock are left out, so a cell outside is out of reach for certain, while
// one inside may still lie beyond what the worm can do.
std::bitset<CellCount + 1> cellsInReach(const TLevel &level);

} // namespace tarso::proof
