// SPDX-License-Identifier: GPL-3.0-or-later

#include "wormeffect.h"

#include "boardgeometry.h"
#include "cellcodes.h"

namespace tarso::game {

// Looks up in the code table what a cell does to the worm, and judges by geometry alone whether a
// step stays on the board. ShowWurm asks leavesBoard first, because it then indexes the board with
// the target cell.
Effect effectOf(quint8 code, int heading)
{
    const CellCodeRow &row = codeRow(code);
    switch (row.worm) {
    case WormDoes::Move: return {Outcome::Move};
    case WormDoes::MoveAlong: return heading == row.along ? Effect{Outcome::Move} : Effect{Outcome::Die, WrongWay};
    case WormDoes::Eat: return {Outcome::Grow};
    case WormDoes::HitWall: return {Outcome::Die, HitWall};
    case WormDoes::TakePoison: return {Outcome::Die, Poisoned};
    case WormDoes::BiteItself: return {Outcome::Die, AteItself};
    case WormDoes::Wait: break;
    }
    // Codes without a meaning hold the worm in front of them while the clock runs.
    return {Outcome::Wait};
}

bool leavesBoard(int from, int heading)
{
    const int to = from + heading;
    if (!isStep(heading) || !isCell(from) || !isCell(to))
        return true;
    // A sideways step off the end of a row can reach a valid cell of the neighbouring row, so only
    // comparing the rows catches it.
    const bool sideways = heading == StepLeft || heading == StepRight;
    return sideways && cellRow(to) != cellRow(from);
}

} // namespace tarso::game
