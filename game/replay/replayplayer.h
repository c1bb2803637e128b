// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamestate.h"
#include "playevent.h"
#include "replay.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace tarso::replay {

// How a replayed game stands after its last event.
struct ReplayEnd {
    enum class State {
        Playing, // the worm moves on the next tick
        Paused,  // a game in play whose step timer is off: paused, or waiting for the first key
        Over,    // lost, or the last level completed
    };

    int level = 0;
    qint32 score = 0;
    int lives = 0;
    State state = State::Over;
    qint64 ticks = 0; // the ticks played

    bool operator==(const ReplayEnd &) const = default;
};

// The state's word as `tarso-levels replay` prints it: playing, paused or over.
QString stateName(ReplayEnd::State state);

struct ReplayOutcome {
    ReplayEnd end;
    QString error; // empty when the replay was played
};

// Called after the start, with a Skipped event, and after each event of the replay, with the
// state of the game as it then stands.
using ReplayWatcher = std::function<void(const headless::PlayEvent &event, const game::GameState &state)>;

// Plays a replay on the level file it names by its SHA-256, from its start level with its seed
// and options, by the headless game's rules. Refused, with the reason, on another level file,
// on one the game does not play, or where the start level is not in it.
ReplayOutcome playReplay(const QByteArray &levelFileBytes, const Replay &replay, const ReplayWatcher &watch = {});

} // namespace tarso::replay
