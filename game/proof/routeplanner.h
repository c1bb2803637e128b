// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QStringList>

#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace tarso::proof {

// The seed of the food when none is given: the stock levels' routes are planned with it, and
// the editor's proof plays with it, so that both find the same route.
inline constexpr quint32 DefaultSeed = 1;

// The most moves (ticks played from some position) the search for a completed level tries
// before it gives up.
inline constexpr int RouteMoveBudget = 400000;

// One tick of a route: the cursor key pressed before it (0 for none) and the cell the head
// steps onto.
struct RouteStep {
    int key = 0;
    int headCell = 0;

    bool operator==(const RouteStep &) const = default;
};

// The events that play a route, as `tarso-levels play` reads them: "key CODE" before a tick
// that turns, "tick" for every step.
QStringList playEvents(std::span<const RouteStep> route);

// What a search is after: the level completed without losing a life (the clock run down to 0 or
// the exit eaten), or with a cell, the head stepping onto that cell without losing a life: a key
// eaten there, a door passed once its key has opened it, an exit eaten.
struct RouteGoal {
    int headOn = 0; // 0: the level completed
};

// Finds the ticks of a game from the start of one level that reach `goal`, by the game's own
// rules and food from the given seed. The search takes only steps the rules let the worm survive,
// follows those that keep the most room ahead, heads for what the goal wants when it can reach it,
// and goes back where no step is left. None when no route turns up within `moveBudget` moves, or
// when `stop` is requested, which it heeds before every move.
std::optional<std::vector<RouteStep>> searchRoute(std::span<const TLevel> records, int level, quint32 seed,
                                                  RouteGoal goal, int moveBudget, std::stop_token stop = {});

// The route that completes the level, as `tarso-levels route` prints it: the search for the level
// completed within RouteMoveBudget moves, which takes the exit when it can reach it.
std::optional<std::vector<RouteStep>> planRoute(std::span<const TLevel> records, int level, quint32 seed,
                                                std::stop_token stop = {});

} // namespace tarso::proof
