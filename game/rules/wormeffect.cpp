// SPDX-License-Identifier: GPL-3.0-or-later

#include "wormeffect.h"

#include "boardgeometry.h"
#include "cellcodes.h"

namespace tarso::game {

Effect effectOf(quint8 code, int heading)
{
    switch (code) {
    case Floor: return {Outcome::Move};
    case ArrowRight: return heading == StepRight ? Effect{Outcome::Move} : Effect{Outcome::Die, WrongWay};
    case ArrowDown: return heading == StepDown ? Effect{Outcome::Move} : Effect{Outcome::Die, WrongWay};
    case ArrowLeft: return heading == StepLeft ? Effect{Outcome::Move} : Effect{Outcome::Die, WrongWay};
    case ArrowUp: return heading == StepUp ? Effect{Outcome::Move} : Effect{Outcome::Die, WrongWay};
    case Poison: return {Outcome::Die, Poisoned};
    case BlueDoor:
    case OrangeDoor:
    case VioletDoor: return {Outcome::Die, HitWall};
    case WormCell: return {Outcome::Die, AteItself};
    default: break;
    }
    if (isWallCode(code))
        return {Outcome::Die, HitWall};
    if ((code >= Apple && code <= 29) || code == BlueKey || code == OrangeKey || code == VioletKey)
        return {Outcome::Grow};
    // Codes without a meaning hold the worm in front of them while the clock runs.
    return {Outcome::Wait};
}

bool leavesBoard(int from, int heading)
{
    const int to = from + heading;
    if (!isStep(heading) || !isCell(from) || !isCell(to))
        return true;
    const bool sideways = heading == StepLeft || heading == StepRight;
    return sideways && cellRow(to) != cellRow(from);
}

} // namespace tarso::game
