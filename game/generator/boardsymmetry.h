// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "levelstyle.h"
#include "tlevel.h"

#include <bitset>

namespace tarso::generator {

// The inner cell that `n` mirrors under `symmetry`; `n` itself under none, and for a cell on
// the axis.
int partnerCell(BoardSymmetry symmetry, int n);

// Makes the board symmetric: each inner cell numbered above its partner takes the partner's code,
// an arrow turned to point the mirrored way, unless either of them is among `fixed`. The worm is
// not placed yet, so it takes no part.
void applySymmetry(BoardSymmetry symmetry, TLevel &level, const std::bitset<CellCount + 1> &fixed);

} // namespace tarso::generator
