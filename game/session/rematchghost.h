// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardtilesview.h"
#include "cellcodes.h"
#include "headlessgame.h"
#include "replay.h"
#include "tlevel.h"

#include <QList>

#include <cstddef>
#include <span>

namespace tarso::game {

// The worm of a kept game, played again beside the player's rematch of it: a second game by the
// same rules without a window, stepped a tick for each tick of the player's, whose worm the
// window draws faint over the board. It has a state, a view and dialogs of its own, so nothing of
// it can reach the player's game: the rules play that alike with a ghost and without one.
class RematchGhost {
public:
    // The answered game from its start, on the levels it was played on (those the player plays
    // now, as the rematch has checked).
    RematchGhost(std::span<const TLevel> records, const replay::Replay &answered);
    RematchGhost(const RematchGhost &) = delete;
    RematchGhost &operator=(const RematchGhost &) = delete;

    // The answered game's events up to and with its next tick; a step that finds none left ends
    // it, as its game was left there.
    void step();
    // Its game goes on: in play, and not left. Once it has ended the ghost is gone.
    bool inPlay() const { return game.state.GameInPlay && !left; }
    int level() const { return game.state.LevelNo; }
    qint32 score() const { return game.state.Score; }
    // The worm's tiles on the cells it fills, head first; none once its game has ended.
    QList<CellTile> worm() const;
    // The ghost's game as its rules stand, for a test to hold beside the replay's.
    const GameState &state() const { return game.state; }

private:
    headless::HeadlessGame<headless::BoardTilesView> game;
    std::vector<headless::PlayEvent> events;
    std::size_t next = 0;
    bool left = false;
};

} // namespace tarso::game
