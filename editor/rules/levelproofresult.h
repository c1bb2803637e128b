#pragma once

#include "routeplanner.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tarso::editor {

// What "Level prüfen" found out about the record on screen.
struct LevelProofResult {
    enum class Verdict {
        Refused,    // nothing to prove: the title picture, a level without a worm, no such record
        Unplayable, // faults of the board or the worm; no route was searched
        Solvable,   // the route completes the level without losing a life
        NoRoute,    // no route turned up within proof::RouteMoveBudget moves
    };

    Verdict verdict = Verdict::Refused;
    QString refusal; // why, when Refused
    // The faults that concern the record, worded as `tarso-levels check` words them. A password
    // fault spoils no play, so it may come with any verdict but Refused.
    QStringList faults;
    // When Solvable: one step per tick, each with the key before it and the cell the head
    // steps onto, from the level's start worm on.
    std::vector<proof::RouteStep> route;

    int steps() const { return int(route.size()); }
};

} // namespace tarso::editor
