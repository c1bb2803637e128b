// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"

#include <QtGlobal>

#include <array>

namespace tarso::proof {

// Whether the worm goes on when its head steps with `heading` onto a cell that holds `code`:
// the rules move it there (floor, an arrow along its way) or let it eat what lies there and
// grow (food, a clock, a heart, a key, the exit). Every other cell ends the way: a wall, a door
// still shut, an arrow against its way, poison and the worm's own body kill it, and a code
// without a meaning holds it in front while the clock runs. The route search takes only steps
// the worm goes on with, and every way that the search and the simulated players measure over
// the board runs over such cells; the cells in reach take the worm's own cells and the doors
// its keys opened besides.
bool goesOnto(quint8 code, int heading);

// Whether the worm goes on onto a cell that holds `code` with one heading or another: every cell
// it goes onto but an arrow from every side, and an arrow from the side it points away from. A
// measure of the board as it stands takes an arrow whichever side it comes to it from, as the
// worm may yet come round to its open side.
bool goesOntoFromSomeSide(quint8 code);

// A flood fill over a board: the steps between each cell and the nearest of the cells it starts
// from, counted nearest first, along steps the worm goes on with. It looks at the cell codes
// alone: the worm's body stands in the way where it lies, while its length, its heading and the
// worm's way of never turning back are left out, so a way counted here is one the board leaves
// open, not one the worm can always take.
class CellFlood {
public:
    // Cell codes by cell number, as the game's board holds them (index 0 unused).
    using Board = std::array<quint8, CellCount + 1>;

    // Which way the worm takes the steps counted: out from the start cells (how far it gets from
    // them) or in towards them (how far it has to go to reach one).
    enum class Way { Out, In };

    // A step counts when the worm goes onto the cell it enters with the step's heading
    // (goesOnto), or with some heading (goesOntoFromSomeSide). Either way the cell stepped from
    // is not asked: a flood out takes each start as it is, and a flood in reaches a cell next to
    // its way that the worm could not stand on, such as a wall beside the goal.
    enum class Entry { WithTheStep, FromSomeSide };

    CellFlood(Way way, Entry entry);

    // A cell the flood starts from, 0 steps away; all of them before it spreads.
    void startAt(int cell);

    // Spreads over `board` until no step is left that reaches a cell not yet reached, or until
    // `mostCells` cells are reached, the starts among them; how many are reached.
    int spread(const Board &board, int mostCells = CellCount);

    // The steps between `cell` and the nearest start, -1 where the flood did not reach it.
    int steps(int cell) const { return distance[std::size_t(cell)]; }

private:
    Way way;
    Entry entry;
    std::array<int, CellCount + 1> distance;
    std::array<int, CellCount> reachedInOrder; // nearest first
    int reachedCount = 0;
};

} // namespace tarso::proof
