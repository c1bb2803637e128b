// SPDX-License-Identifier: GPL-3.0-or-later

#include "wormpieces.h"

#include "boardgeometry.h"

#include <array>

namespace tarso {

namespace {

// Turns the worm's movement into tile numbers and lays out its three starting pieces. Heads,
// straight pieces and tails are found by a single step, corners by the pair of steps into and out
// of a cell. startWormPieces checks the record first, then takes its tiles from the same functions
// that serve single pieces.
struct StepTile {
    int step;
    int tile;
};

// Each corner tile has two entries, one for each way through it: tile 9 serves up then right, and
// also left then down.
struct TurnTile {
    int entered;
    int leaves;
    int tile;
};

constexpr std::array<StepTile, 4> HeadTiles{{{StepUp, 1}, {StepRight, 2}, {StepDown, 3}, {StepLeft, 4}}};
constexpr std::array<StepTile, 4> StraightTiles{{{StepUp, 5}, {StepRight, 6}, {StepDown, 7}, {StepLeft, 8}}};
constexpr std::array<StepTile, 4> TailTiles{{{StepUp, 13}, {StepRight, 14}, {StepDown, 15}, {StepLeft, 16}}};

// Tile 9 joins the right and bottom edges, 10 left and bottom, 11 left and top, 12 right and top.
constexpr std::array<TurnTile, 8> CornerTiles{{
    {StepUp, StepRight, 9},
    {StepLeft, StepDown, 9},
    {StepRight, StepDown, 10},
    {StepUp, StepLeft, 10},
    {StepDown, StepLeft, 11},
    {StepRight, StepUp, 11},
    {StepLeft, StepUp, 12},
    {StepDown, StepRight, 12},
}};

int lookUp(const std::array<StepTile, 4> &table, int step)
{
    for (const StepTile &entry : table) {
        if (entry.step == step)
            return entry.tile;
    }
    return 0;
}

} // namespace

int headTile(int heading)
{
    return lookUp(HeadTiles, heading);
}

// A reversal, such as up then down, is neither straight nor in the corner table, so it gives 0.
int bodyTile(int entered, int leaves)
{
    if (entered == leaves)
        return lookUp(StraightTiles, leaves);
    for (const TurnTile &entry : CornerTiles) {
        if (entry.entered == entered && entry.leaves == leaves)
            return entry.tile;
    }
    return 0;
}

int tailTile(int step)
{
    return lookUp(TailTiles, step);
}

std::vector<WormPiece> startWormPieces(const TLevel &level)
{
    const int heading = level.Direction;
    const int head = level.HeadCell;
    // The heading is known to be a step before the tail's cell is worked out from it.
    if (!level.hasWorm() || !isStep(heading) || !isCell(head - 2 * heading) || !isCell(head))
        return {};
    return {
        {head, headTile(heading)},
        {head - heading, bodyTile(heading, heading)},
        {head - 2 * heading, tailTile(heading)},
    };
}

} // namespace tarso
