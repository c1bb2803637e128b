// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelgenerator.h"

#include <QDate>

#include <stop_token>

namespace tarso::generator {

// The level of the day: one level for every player on a calendar day, made from the date alone.
//
//     seed      the day's Julian day number, so each day has its own and the next day another
//     rating    by the weekday, easy on Monday to hard on Sunday: 2, 3, 4, 5, 6, 7, 8
//     style     the styles in turn, one a day (rooms, maze, arrows, poison, open, rooms, ...),
//               counted from the Julian day, so that a week never starts on the same one twice
//               running
//     symmetry  none, mirror, flip, point in turn, every fourth day the same
GenerationRequest dailyRequest(QDate day);

// The seeds a day tries before it gives up: where the day's own seed makes nothing in the
// generator's tries, the next of these seeds is tried, each far from every other day's.
inline constexpr int DailySeedTries = 4;

// The level of `day`: the day's request, and where that makes nothing, the same with the next
// seeds of the day. The same day gives the same level everywhere.
GenerationResult generateDailyLevel(QDate day, std::stop_token stop = {});

} // namespace tarso::generator
