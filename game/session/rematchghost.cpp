// SPDX-License-Identifier: GPL-3.0-or-later

#include "rematchghost.h"

#include "boardgeometry.h"

namespace tarso::game {

// Replays a recorded game tick by tick in a headless game of its own, seeded from the record, and
// reads the worm's tiles off that game's board.
RematchGhost::RematchGhost(std::span<const TLevel> records, const replay::Replay &answered)
    : game(records, answered.header.seed), events(answered.events)
{
    // As the replay is played: the options first, so that a start pause chosen already waits.
    game.choose(answered.header.options);
    game.start(answered.header.start);
}

void RematchGhost::step()
{
    if (!inPlay())
        return;
    // Tested before playing, so the step that uses up the last event does not yet count as
    // leaving; the following one does.
    left = next == events.size();
    next = headless::playToNextTick(game.rules, game.view, events, next);
}

QList<CellTile> RematchGhost::worm() const
{
    QList<CellTile> cells;
    if (!inPlay())
        return cells;
    const PlayState &play = game.state;
    if (isCell(play.HeadCell))
        cells.append({play.HeadCell, game.view.tiles[play.HeadCell]});
    // The head is already in the list, so its cell is skipped here.
    for (int cell = 1; cell <= CellCount; ++cell)
        if (cell != play.HeadCell && play.Board[std::size_t(cell)] == WormCell)
            cells.append({cell, game.view.tiles[std::size_t(cell)]});
    return cells;
}

} // namespace tarso::game
