// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelchecksum.h"
#include "playevent.h"
#include "playoptions.h"
#include "steptempo.h"

#include <QByteArray>

#include <vector>

namespace tarso::replay {

// The one version of the replay format this program reads and writes.
inline constexpr int ReplayVersion = 1;

// What a game needs besides its events to play again as it did: the game's rules are
// deterministic given the level file, the start level, the seed and the play options.
struct ReplayHeader {
    QByteArray levels;         // the SHA-256 of the level file's bytes, 64 lower-case hex digits
    int start = 1;             // the level the game started at
    quint32 seed = 0;          // the seed of the food
    game::PlayOptions options; // the play options at the start
    // The tempo the game was played at, which a watch plays it at too; the rules play every
    // tempo alike, step for step.
    game::StepTempo tempo = game::UsualTempo;
    // The kept game this one answered as its rematch, by its file's name in the archive; empty
    // for a game that answered none.
    QByteArray answers{};

    bool operator==(const ReplayHeader &) const = default;
};

// A recorded game: its header and the events in the order they came, each of them a tick, a key,
// a pause or new play options (PlayEvent::isEvent), without a line's text.
struct Replay {
    ReplayHeader header;
    std::vector<headless::PlayEvent> events;

    bool operator==(const Replay &) const = default;
};

// A replay names the level file it was recorded on by its SHA-256.
using tarso::levelFileChecksum;

} // namespace tarso::replay
