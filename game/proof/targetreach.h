// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "routeplanner.h"
#include "tlevel.h"

#include <span>
#include <stop_token>
#include <vector>

namespace tarso::proof {

// The most moves the search for one target tries before it gives up. That search heads for its
// target, or for a key that may open the way to it, and reaches each target of the stock levels
// without once going back; a quarter of the level's budget leaves room for harder boards, while
// a target that the board leaves open but the worm cannot reach costs a fraction of a second.
// Targets the board shuts off cost no search at all.
inline constexpr int TargetMoveBudget = 100000;

// One of a level's targets, a key, a door or an exit, and whether the worm's head can step onto
// it without losing a life: a key eaten, a door passed once its key has opened it, an exit eaten.
struct TargetReach {
    enum class Reach {
        Reached,    // the route's last step takes the head onto it
        OutOfReach, // no way leads there on the board, whatever the worm does
        NotFound,   // no route turned up within TargetMoveBudget moves
    };

    int cell = 0;
    quint8 code = 0;
    Reach reach = Reach::NotFound;
    // When Reached: one step per tick from the level's start worm on, as planRoute gives them.
    std::vector<RouteStep> route;

    int steps() const { return int(route.size()); }
};

// Every key, door and exit of `level` in cell order: out of reach where cellsInReach leaves it
// out, else sought by a search of its own with food from `seed`. `completing`, a route that
// completes the level, serves for the exit it ends on, and any route found serves, up to its
// step onto a target, for a target whose own search gave up. Once `stop` is requested, which
// every search heeds before every move, the answer means nothing.
std::vector<TargetReach> reachTargets(std::span<const TLevel> records, int level, quint32 seed,
                                      std::span<const RouteStep> completing, std::stop_token stop = {});

} // namespace tarso::proof
