// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

namespace tarso::proof {

// The steps straight ahead of the start worm that must hold nothing deadly, so that the player
// has a moment to look at a new level before the first key has to be pressed.
inline constexpr int FairStartSteps = 6;

// The first cell within FairStartSteps straight ahead of the head that kills the worm (the edge
// of the board ends the look), 0 when none does: a fair start. The level must have a worm with
// one of the four headings.
int firstDeadlyCellAhead(const TLevel &level);

} // namespace tarso::proof
