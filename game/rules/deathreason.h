// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace tarso::game {

// Why the worm died, as DeathReason holds it.
enum DeathReasonCode : quint8 {
    NotDead = 0,
    HitWall = 1,
    Poisoned = 2,
    AteItself = 3,
    WrongWay = 4,
};

// The sentence the death-reason dialog shows; none for a value outside 1..4.
std::optional<QString> deathSentence(int reason);

} // namespace tarso::game
