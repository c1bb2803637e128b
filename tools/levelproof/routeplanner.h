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

// The most moves (ticks played from some position) a search tries before it gives up.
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

// Finds the ticks of a game that completes one level without losing a life: the clock run
// down to 0 or the exit eaten, by the game's own rules and food from the given seed. The search
// takes only steps the rules let the worm survive, follows those that keep the most room
// ahead, takes the exit when it can reach it, and goes back where no step is left. None when
// no route turns up within RouteMoveBudget moves, or when `stop` is requested, which it heeds
// before every move.
std::optional<std::vector<RouteStep>> planRoute(std::span<const TLevel> records, int level, quint32 seed,
                                                std::stop_token stop = {});

} // namespace tarso::proof
