// SPDX-License-Identifier: GPL-3.0-or-later

#include "fairstart.h"

#include "wormeffect.h"

namespace tarso::proof {

// Asks the rules about each cell ahead in turn, without playing a tick.
int firstDeadlyCellAhead(const TLevel &level)
{
    int cell = level.HeadCell;
    // The edge is checked before each step, so no cell beyond it is read.
    for (int k = 1; k <= FairStartSteps && !game::leavesBoard(cell, level.Direction); ++k) {
        cell += level.Direction;
        if (game::effectOf(level.cell(cell), level.Direction).outcome == game::Outcome::Die)
            return cell;
    }
    return 0;
}

} // namespace tarso::proof
