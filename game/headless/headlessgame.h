// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamerules.h"
#include "gamestate.h"
#include "headlessdialogs.h"
#include "headlessview.h"
#include "playevent.h"
#include "tlevel.h"

#include <algorithm>
#include <span>

namespace tarso::headless {

// The game's very rules without a window: the one way every driver plays them, whether it
// searches a route, replays events, checks invariants or tests a rule. The stand-ins decide what
// is kept of the drawing and the dialogs; the step timer is the view's flag.
template <typename View = HeadlessView, typename Dialogs = HeadlessDialogs>
class HeadlessGame {
public:
    HeadlessGame(std::span<const TLevel> records, quint32 seed)
    {
        // An empty set still names record 0, which holds nothing to play.
        state.LastLevel = quint16(std::max(0, loadLevelTable(state.Levels, records)));
        rules.seedRandom(seed);
    }
    // The rules hold on to this very state, view and dialogs.
    HeadlessGame(const HeadlessGame &) = delete;
    HeadlessGame &operator=(const HeadlessGame &) = delete;

    // A new game straight at `level`; false, and nothing happens, for a level the set does not hold.
    bool start(int level) { return rules.NewGameAt(level); }
    // 250 ms pass: one run of the step timer's handler while the timer is on.
    void tick()
    {
        if (view.stepTimerEnabled())
            rules.SchrittTimer();
    }
    void key(int code) { rules.FormKeyDown(code); }
    // The window lost the player's eyes.
    void pause() { rules.RequestPause(); }
    // The player chose other play options; they count from the next key or step.
    void choose(const game::PlayOptions &options) { rules.setPlayOptions(options); }

    // Plays the event of a line as `play` and a replay play it: false, and nothing happens, for a
    // line that asks for none.
    bool play(const PlayEvent &event) { return playEvent(rules, view, event); }

    game::GameState state;
    View view;
    Dialogs dialogs;
    game::GameRules rules{state, view, dialogs};
};

} // namespace tarso::headless
