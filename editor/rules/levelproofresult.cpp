// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelproofresult.h"

#include "replay.h"
#include "replayrecorder.h"

#include "cellcodes.h"

namespace tarso::editor {

using Reach = proof::TargetReach::Reach;

const proof::TargetReach *LevelProofResult::nearestExit() const
{
    const proof::TargetReach *nearest = nullptr;
    for (const proof::TargetReach &target : targets) {
        // The strict comparison keeps the first exit in cell order on a tie: with reached exits of
        // 12, 9 and 9 steps, the second is returned.
        if (target.code == Exit && target.reach == Reach::Reached
            && (nearest == nullptr || target.steps() < nearest->steps()))
            nearest = &target;
    }
    // Points into `targets`, so it holds only while this result lives and that vector is
    // unchanged.
    return nearest;
}

const std::vector<proof::RouteStep> &LevelProofResult::routeShown() const
{
    const proof::TargetReach *exit = nearestExit();
    return exit != nullptr ? exit->route : route;
}

const proof::TargetReach *LevelProofResult::firstUnreached() const
{
    for (const proof::TargetReach &target : targets) {
        // Keys and doors count here as well as exits, so a solvable level can still have an
        // unreached target.
        if (target.reach != Reach::Reached)
            return &target;
    }
    return nullptr;
}

QByteArray solutionReplay(const LevelProofResult &result, const QByteArray &levelFile, int level)
{
    if (result.verdict != LevelProofResult::Verdict::Solvable || result.routeShown().empty())
        return {};
    // The route was searched from the level's start with the default seed and no play option.
    replay::Replay solution{.header = {.levels = replay::levelFileChecksum(levelFile),
                                       .start = level,
                                       .seed = proof::DefaultSeed,
                                       .options = {}},
                            .events = {}};
    // The key goes in ahead of its tick, so that it acts on that step. Steps with the keys 0, K, 0
    // become tick, K, tick, tick: a step without a key still takes its tick, or all later keys
    // would come too early.
    for (const proof::RouteStep &step : result.routeShown()) {
        if (step.key != 0)
            solution.events.push_back(headless::PlayEvent::key(step.key));
        solution.events.push_back(headless::PlayEvent::tick());
    }
    return replay::replayText(solution);
}

} // namespace tarso::editor
