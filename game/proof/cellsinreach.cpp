// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellsinreach.h"

#include "cellcodes.h"
#include "cellflood.h"
#include "wormeffect.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarso::proof {

namespace {

// The doors opened so far, one bit a colour.
using OpenDoors = unsigned;

OpenDoors doorBit(quint8 door)
{
    return 1U << doorIndex(door);
}

// Where the head may be: its cell, the heading it came with, which it cannot turn back
// against, and the doors opened on its way there.
struct HeadState {
    int cell;
    int heading;
    OpenDoors open;
};

// Whether the head may step onto a cell holding `code` with `heading`: what the rules let it go
// on with, the worm's own cells, which it leaves behind, and the doors already opened.
bool enterable(quint8 code, int heading, OpenDoors open)
{
    if (isDoorCode(code))
        return (open & doorBit(code)) != 0;
    return goesOnto(code, heading) || code == WormCell;
}

std::size_t headingIndex(int heading)
{
    return std::size_t(std::find(Steps.begin(), Steps.end(), heading) - Steps.begin());
}

} // namespace

std::bitset<CellCount + 1> cellsInReach(const TLevel &level)
{
    std::bitset<CellCount + 1> reached;
    if (!isCell(level.HeadCell))
        return reached;
    // Every cell with every heading (and a fifth for a start heading that is no step) under
    // every set of open doors: the head goes on from a key with that key's doors open.
    constexpr std::size_t DoorSets = std::size_t(1) << DoorCount;
    std::vector<std::array<std::array<bool, Steps.size() + 1>, CellCount + 1>> seen(DoorSets);
    std::vector<HeadState> pending{{level.HeadCell, level.Direction, 0}};
    seen[0][std::size_t(level.HeadCell)][headingIndex(level.Direction)] = true;
    reached.set(std::size_t(level.HeadCell));
    while (!pending.empty()) {
        const HeadState from = pending.back();
        pending.pop_back();
        for (const Step step : Steps) {
            if (step == -from.heading || game::leavesBoard(from.cell, step))
                continue;
            const int cell = from.cell + step;
            const quint8 code = level.cell(cell);
            if (!enterable(code, step, from.open))
                continue;
            reached.set(std::size_t(cell));
            // An exit ends the level; a key opens the doors of its colour.
            if (codeRow(code).endsLevel)
                continue;
            const OpenDoors open = isKeyCode(code) ? from.open | doorBit(doorOpenedBy(code)) : from.open;
            bool &wasSeen = seen[open][std::size_t(cell)][headingIndex(step)];
            if (!wasSeen) {
                wasSeen = true;
                pending.push_back({cell, step, open});
            }
        }
    }
    return reached;
}

} // namespace tarso::proof
