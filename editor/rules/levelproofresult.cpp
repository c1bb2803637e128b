// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelproofresult.h"

#include "cellcodes.h"

namespace tarso::editor {

using Reach = proof::TargetReach::Reach;

const proof::TargetReach *LevelProofResult::nearestExit() const
{
    const proof::TargetReach *nearest = nullptr;
    for (const proof::TargetReach &target : targets) {
        // The strict comparison keeps the earlier of equally near exits: with routes of 12, 9 and
        // 9 steps, the second exit is returned.
        if (target.code == Exit && target.reach == Reach::Reached
            && (nearest == nullptr || target.steps() < nearest->steps()))
            nearest = &target;
    }
    return nearest;
}

// The reference points into this result, so it must not outlive it or a change to `targets`.
const std::vector<proof::RouteStep> &LevelProofResult::routeShown() const
{
    const proof::TargetReach *exit = nearestExit();
    return exit != nullptr ? exit->route : route;
}

const proof::TargetReach *LevelProofResult::firstUnreached() const
{
    for (const proof::TargetReach &target : targets) {
        // Keys and doors count here as well as exits, unlike in nearestExit.
        if (target.reach != Reach::Reached)
            return &target;
    }
    return nullptr;
}

} // namespace tarso::editor
