// SPDX-License-Identifier: GPL-3.0-or-later

// Level setup: ShowFrame and NewThing.

#include "gamerules.h"

#include "wormpieces.h"

#include <algorithm>

namespace tarso::game {

namespace {

constexpr int FoodPairs = 10;

} // namespace

void GameRules::ShowFrame()
{
    const TLevel &level = state.Levels[state.LevelNo];
    state.HeadCell = level.HeadCell;
    state.TailCell = level.TailCell;
    state.Direction = level.Direction;
    state.WormLength = 3;
    state.FreeCells = 0;
    std::fill_n(state.Trail.begin() + 1, 3, level.Direction);

    for (int n = 1; n <= CellCount; ++n) {
        quint8 &code = state.Board[std::size_t(n)];
        code = level.cell(n);
        // A level restarted after a lost life has no hearts: their cells are ordinary floor.
        if (!state.FreshLevel && code == Heart)
            code = Floor;
        if (code == WormCell)
            continue;
        if (code == Floor)
            ++state.FreeCells;
        drawCell(n, false);
    }
    // The start cells keep the worm code so the whole body is an obstacle from the first
    // step on; they are drawn as the worm, not left showing the previous picture.
    for (const WormPiece &piece : startWormPieces(level))
        view.drawTile(piece.cell, {Strip::Wurm, piece.tile}, false);

    if (state.LevelNo == 0)
        return;
    for (int pair = 0; pair < FoodPairs; ++pair) {
        NewThing(Apple);
        NewThing(Cherries);
    }
}

void GameRules::NewThing(quint8 food)
{
    if (state.FreeCells == 0)
        return;
    // Cell 1 is never chosen. In a sound level it holds a wall, so at least FreeCells other
    // cells are empty; a damaged level with an empty cell 1 might have none left, and the
    // search below would never end.
    const auto isCandidate = [this](int n) { return n != 1 && state.Board[std::size_t(n)] == Floor; };
    bool anyCandidate = false;
    for (int n = 1; n <= CellCount && !anyCandidate; ++n)
        anyCandidate = isCandidate(n);
    if (!anyCandidate)
        return;

    int n = 0;
    do
        n = int(state.Random.bounded(1, CellCount + 1));
    while (!isCandidate(n));

    state.Board[std::size_t(n)] = food;
    drawCell(n, true);
    --state.FreeCells;
}

} // namespace tarso::game
