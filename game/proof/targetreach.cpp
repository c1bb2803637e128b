// SPDX-License-Identifier: GPL-3.0-or-later

#include "targetreach.h"

#include "cellcodes.h"
#include "cellsinreach.h"

#include <algorithm>

namespace tarso::proof {

namespace {

using Reach = TargetReach::Reach;

bool isTarget(quint8 code)
{
    return isKeyCode(code) || isDoorCode(code) || code == Exit;
}

// The steps of `route` up to the one onto `cell`; none when the route never steps onto it.
std::vector<RouteStep> stepsOnto(std::span<const RouteStep> route, int cell)
{
    const auto onto =
        std::find_if(route.begin(), route.end(), [cell](const RouteStep &step) { return step.headCell == cell; });
    // The end is one past the match, so the step onto the cell is kept as the last: with head
    // cells 12, 13, 14 and cell 13, two steps remain.
    return onto == route.end() ? std::vector<RouteStep>{} : std::vector<RouteStep>(route.begin(), onto + 1);
}

} // namespace

// Works in two passes: the first settles each target by the completing route, the board or a
// search, and the second looks for targets still NotFound along the routes already found. `level`
// indexes `records` directly and must lie within it.
std::vector<TargetReach> reachTargets(std::span<const TLevel> records, int level, quint32 seed,
                                      std::span<const RouteStep> completing, std::stop_token stop)
{
    const TLevel &board = records[std::size_t(level)];
    const std::bitset<CellCount + 1> inReach = cellsInReach(board);
    std::vector<TargetReach> targets;
    for (int n = 1; n <= CellCount; ++n) {
        if (!isTarget(board.cell(n)))
            continue;
        TargetReach target{n, board.cell(n), Reach::OutOfReach, {}};
        if (!completing.empty() && completing.back().headCell == n) {
            target.reach = Reach::Reached;
            target.route.assign(completing.begin(), completing.end());
        } else if (inReach[std::size_t(n)]) {
            // Each search starts afresh from the level's start with the same seed, so its route
            // can be played on its own.
            auto route = searchRoute(records, level, seed, RouteGoal{n}, TargetMoveBudget, stop);
            // A stopped search returns none just as a failed one does, so this check comes before
            // NotFound is recorded. The list then ends at the targets settled so far.
            if (stop.stop_requested())
                return targets;
            target.reach = route ? Reach::Reached : Reach::NotFound;
            if (route)
                target.route = std::move(*route);
        }
        targets.push_back(std::move(target));
    }

    // The head passes one target on its way to another; such a way reaches it all the same.
    for (TargetReach &target : targets) {
        if (target.reach != Reach::NotFound)
            continue;
        const auto passing = [&target](std::span<const RouteStep> route) {
            std::vector<RouteStep> steps = stepsOnto(route, target.cell);
            if (!steps.empty()) {
                target.reach = Reach::Reached;
                target.route = std::move(steps);
            }
            return target.reach == Reach::Reached;
        };
        if (passing(completing))
            continue;
        for (const TargetReach &other : targets) {
            // The target is itself still NotFound here, so it is passed over, and `passing` never
            // overwrites the route it is reading.
            if (other.reach == Reach::Reached && passing(other.route))
                break;
        }
    }
    return targets;
}

} // namespace tarso::proof
