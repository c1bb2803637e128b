// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "headlessgame.h"
#include "notingview.h"

#include <QRandomGenerator>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace tarso::headless {

// The headless game as the level proof and the level tool's `play` run it: nothing is drawn,
// every dialog answers at once, and it notes what each event placed and showed. A search goes
// back by restoring a position.
class NotedGame : public HeadlessGame<NotingView> {
public:
    // Where a game stands, without the level table, which no event changes: what a search keeps
    // of each position it may come back to. Positions reached one from another share their
    // random generator as long as no food has drawn from it.
    struct Position {
        game::PlayState play;
        std::shared_ptr<const QRandomGenerator> random;
        bool timerOn = false;
    };

    NotedGame(std::span<const TLevel> records, quint32 seed);

    // Where the game stands now; it shares the generator of `previous` where that is the same.
    Position position(const Position *previous = nullptr) const;
    // Plays on from `position` exactly as the game did from there. What was placed and shown
    // since the last call is dropped.
    void restore(const Position &position);

    // What happened since the last call: food placed as (cell, code), dialogs shown.
    std::vector<std::pair<int, int>> takePlaced() { return std::exchange(view.placed, {}); }
    QStringList takeDialogs() { return std::exchange(dialogs.shown, {}); }
};

} // namespace tarso::headless
