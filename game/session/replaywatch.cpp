// SPDX-License-Identifier: GPL-3.0-or-later

#include "replaywatch.h"

#include "steptempo.h"

namespace tarso::game {

// Steps a recorded game through its events from a kept position, and divides its tempo's step time
// by the chosen speed.
bool ReplayWatch::playStep(GameRules &rules, const GameView &view)
{
    next = headless::playToNextTick(rules, view, watched.events, next);
    return next < watched.events.size();
}

std::optional<int> ReplayWatch::speedOfKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_1: return 1;
    case Qt::Key_2: return 2;
    case Qt::Key_4: return 4;
    default: break;
    }
    return std::nullopt;
}

int ReplayWatch::stepMilliseconds() const
{
    // Integer division, so pace must not be 0; 250 ms at pace 4 gives 62.
    return game::stepMilliseconds(watched.header.tempo) / pace;
}

} // namespace tarso::game
