// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"

namespace tarso::game {

// The level clock: the seconds a level starts with, what an alarm clock adds, and the step
// timer's tick, four of which make a second.
inline constexpr int LevelSeconds = 60;
inline constexpr int SecondsPerAlarmClock = codeRow(AlarmClock).seconds;
inline constexpr int TickMilliseconds = 250;
inline constexpr int Second = 1000;
inline constexpr int TicksPerSecond = Second / TickMilliseconds;
// The start's countdown: 3, 2, 1.
inline constexpr int CountdownSeconds = 3;

} // namespace tarso::game
