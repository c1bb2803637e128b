// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamerules.h"
#include "gameview.h"
#include "playoptions.h"
#include "replay.h"

#include <cstddef>
#include <optional>

namespace tarso::game {

// A recorded game watched in the window by the same rules: where it stands, how fast it goes,
// whether the player holds it, and what the player's own game is to have again after it.
class ReplayWatch {
public:
    ReplayWatch(replay::Replay watched, const PlayOptions &playerOptions)
        : playerOptions(playerOptions), watched(std::move(watched))
    {
    }

    const replay::ReplayHeader &header() const { return watched.header; }
    // Plays the events up to and with the next tick on `rules`, which stand as `view` shows
    // them; false once no event is left.
    bool playStep(GameRules &rules, const GameView &view);

    // The speeds the keys 1, 2 and 4 choose: 1, 2 or 4 times the pace of the tempo the game was
    // played at; none for any other key.
    static std::optional<int> speedOfKey(int qtKey);
    int speed() const { return pace; }
    void setSpeed(int speed) { pace = speed; }
    int stepMilliseconds() const;

    // The step timer as the watched game's rules set it; the watch's own pace stands in for it.
    bool stepTimer = false;
    bool held = false;
    // What the banner showed before the hold put PAUSE there.
    Banner bannerBeforeHold = Banner::Hidden;
    PlayOptions playerOptions;

private:
    replay::Replay watched;
    std::size_t next = 0; // the next event
    int pace = 1;
};

} // namespace tarso::game
