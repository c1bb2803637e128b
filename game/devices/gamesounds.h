// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameevent.h"

#include <QString>

#include <array>
#include <cstddef>

namespace tarso::game {

class SdlDevices;

inline constexpr std::size_t GameEventCount = std::size_t(GameEvent::NewHighScore) + 1;

// The sound file of an event, among the game's resources (":/sounds/food.wav").
QString soundFileOf(GameEvent event);

// The game's sounds on an opened audio device: one for each event of play.
class GameSounds {
public:
    // Loads every sound from the game's resources onto `devices`, whose audio is open; an event
    // whose sound cannot be loaded stays silent. `devices` outlives this.
    explicit GameSounds(SdlDevices &devices);

    // How many milliseconds the sound lasts, 0 when it did not start.
    int play(GameEvent event);

private:
    SdlDevices &devices;
    std::array<int, GameEventCount> sounds{};
};

} // namespace tarso::game
