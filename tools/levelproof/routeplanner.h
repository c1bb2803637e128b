#pragma once

#include "tlevel.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace tarso::proof {

// Finds the events of a game that completes one level without losing a life: the clock run
// down to 0 or the exit eaten, by the game's own rules and food from the given seed. The search
// takes only steps the rules let the worm survive, follows those that keep the most room
// ahead, takes the exit when it can reach it, and goes back where no step is left. None when
// no route turns up within its budget.
std::optional<QStringList> planRoute(const std::vector<TLevel> &records, int level, quint32 seed);

} // namespace tarso::proof
