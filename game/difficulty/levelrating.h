// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <span>
#include <stop_token>

namespace tarso::difficulty {

// The seeds of the food a level is rated with when none are given: 1, 2, ... 30.
inline constexpr quint32 DefaultFirstSeed = 1;
inline constexpr int DefaultSeedCount = 30;

// The ticks a level lasts when the clock runs down undisturbed: 60 seconds of four ticks. A try
// is measured against it.
int levelTicks();

// The seeds a rating plays: `count` seeds from `first` on, each by both players.
struct RatingSeeds {
    quint32 first = DefaultFirstSeed;
    int count = DefaultSeedCount;
};

// How two simulated players (simulatedplayer.h) fared on a level, one try per seed each, and
// the rating made of it.
//
// The rating runs from 1 (easy) to 10 (hardest):
//
//     completed  = the share of all tries (both players) completed without a death
//     reached    = the mean, over all tries, of the ticks survived as a share of levelTicks(),
//                  a completed try counting as 1 and none above 1
//     difficulty = 1 - (completed + reached) / 2
//     rating     = 1 + round(9 * difficulty)
//
// So a level that every try completes rates 1, and one whose start kills every try at once 10.
// Both terms can only grow when a try that died completes instead, so more completions never
// give a higher rating. `reached` takes the completed tries in, rather than the mean of the
// others alone, which would be free to fall as a try leaves their number. It is a mean and not
// a median: where more than half the tries complete, as the cautious player's alone make them
// on most levels, a median is 1 whatever the other tries do, and levels that kill the greedy
// player at its first apple rate the same as those it dies in near the end. The median of the
// deaths is kept as the figure a level author reads: how far the worm gets where it dies.
struct LevelRating {
    int tries = 0; // per player
    int cautiousCompleted = 0;
    int greedyCompleted = 0;
    // The median ticks survived by the tries that died (of an even number, the lower of the two
    // in the middle, so that it is ticks some try survived), none where every try completed.
    std::optional<int> medianStepsOfDeaths;
    int rating = 0;

    bool operator==(const LevelRating &) const = default;
};

// The rating of `level` of `records` over `seeds`; none for a level the records do not hold
// (1..their last), or no seed, or once `stop` is requested, which the players heed before
// every tick.
std::optional<LevelRating> rateLevel(std::span<const TLevel> records, int level, RatingSeeds seeds = {},
                                     std::stop_token stop = {});

// The rating by the formula above from the share of tries completed and the mean share of
// the level reached, each 0..1.
int ratingFrom(double completedShare, double reachedShare);

// One line of the level tool's `rate`: "level 1 rating 2 cautious 25/30 greedy 27/30
// median-steps 180", the median "-" where no try died.
QString ratingLine(int level, const LevelRating &rating);

} // namespace tarso::difficulty
