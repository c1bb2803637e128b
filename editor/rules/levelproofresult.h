// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelrating.h"
#include "routeplanner.h"
#include "targetreach.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tarso::editor {

// What "Level prüfen" found out about the record on screen.
struct LevelProofResult {
    enum class Verdict {
        Refused,    // nothing to prove: the title picture, a level without a worm, no such record
        Unplayable, // faults of the board or the worm; no route was searched, no rating made
        Solvable,   // the route completes the level without losing a life
        NoRoute,    // no route completes the level: none turned up within proof::RouteMoveBudget
                    // moves, and no exit is reached
    };

    Verdict verdict = Verdict::Refused;
    QString refusal; // why, when Refused
    // The faults that concern the record, worded as `tarso-levels check` words them. A password
    // fault spoils no play, so it may come with any verdict but Refused.
    QStringList faults;
    // When Solvable: one step per tick, each with the key before it and the cell the head
    // steps onto, from the level's start worm on. The route that completes the level as
    // proof::planRoute finds it, or where that finds none, the way to an exit.
    std::vector<proof::RouteStep> route;
    // Unless Refused or Unplayable: the keys, doors and exits of the board in cell order, each
    // with whether the worm's head can step onto it and by which route.
    std::vector<proof::TargetReach> targets;
    // Unless Refused or Unplayable: how hard the simulated players find the level, over the
    // default seeds; none where they cannot play it.
    std::optional<difficulty::LevelRating> rating;

    int steps() const { return int(route.size()); }

    // The exit reached by the shortest route; none when no exit is reached.
    const proof::TargetReach *nearestExit() const;
    // The route the board shows: the way to the nearest exit where one is reached, so that the
    // designer sees how the level is finished, else `route`.
    const std::vector<proof::RouteStep> &routeShown() const;
    // How the route shown completes the level: by eating an exit, or else by surviving until the
    // level clock has run down.
    bool completedByExit() const { return nearestExit() != nullptr; }
    // The first target on the board, in cell order, that no route reaches; none when all are.
    const proof::TargetReach *firstUnreached() const;
};

// The route the board shows as a replay of the level on `levelFile`, the test game's file with
// the level at `level`: the designer's solution, which the game shows as it shows a recorded
// game. Empty when there is no route.
QByteArray solutionReplay(const LevelProofResult &result, const QByteArray &levelFile, int level);

} // namespace tarso::editor
