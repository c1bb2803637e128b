// SPDX-License-Identifier: GPL-3.0-or-later

#include "notedgame.h"

namespace tarso::headless {

NotedGame::NotedGame(std::span<const TLevel> records, quint32 seed) : HeadlessGame(records, seed)
{
    // The view is given the board and the dialogs' list of this very game.
    view.watch(state.Board, dialogs.shown);
}

NotedGame::Position NotedGame::position(const Position *previous) const
{
    // An unchanged generator is shared with the previous position instead of copied, which saves
    // memory over many positions.
    const bool sameRandom = previous != nullptr && *previous->random == state.Random;
    return {state, sameRandom ? previous->random : std::make_shared<const QRandomGenerator>(state.Random),
            view.stepTimer};
}

void NotedGame::restore(const Position &position)
{
    // Assigns only the PlayState part; the generator and timer flag follow separately.
    static_cast<game::PlayState &>(state) = position.play;
    state.Random = *position.random;
    view.stepTimer = position.timerOn;
    // Notes from the play left behind do not belong to the restored position.
    view.placed.clear();
    dialogs.shown.clear();
}

} // namespace tarso::headless
