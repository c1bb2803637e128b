// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QtGlobal>

#include <span>
#include <stop_token>

namespace tarso::difficulty {

// How a simulated player steers. Both look three steps ahead, by playing them on a copy of the
// game's position and going back, and neither ever pauses.
enum class PlayerKind {
    // Keeps its heading unless that would kill the worm within three steps; then turns to one
    // of the headings that survive longest, drawn by the try's seed.
    Cautious,
    // Heads for the nearest apple or cherries along the board's free cells whenever a heading
    // towards it survives three steps; otherwise plays as the cautious player does.
    Greedy,
};

// How the three steps ahead look from one heading: how many of them the worm survives, the
// level's end within them counted as surviving them all.
inline constexpr int LookAheadSteps = 3;

// The most ticks one try plays. Every tick runs the clock down and only alarm clocks, which are
// never placed anew, give it more, so a level always ends well before; the bound only keeps a
// damaged record from holding the rating up.
inline constexpr int MostTicksOfATry = 100000;

// One game from the start of a level, played by a simulated player until the level is over or
// the worm dies.
struct TryResult {
    // The level completed (the clock run down or the exit eaten) without a death.
    bool completed = false;
    // The ticks the worm survived: before its death, or to the level's end.
    int steps = 0;

    bool operator==(const TryResult &) const = default;
};

// A simulated player on one level: a new game started at `level` with food from `seed`, played
// by the game's own rules (the headless game) until the first death or the level's end. The
// same records, level, seed and kind give the same result. `level` must be one the records hold
// (1..their last). Once `stop` is requested the try ends before its next tick, and the result
// means nothing.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(PlayerKind kind) : kind(kind) {}

    TryResult play(std::span<const TLevel> records, int level, quint32 seed, std::stop_token stop = {}) const;

private:
    PlayerKind kind;
};

} // namespace tarso::difficulty
