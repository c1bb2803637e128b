// SPDX-License-Identifier: GPL-3.0-or-later

#include "provelevel.h"

#include "editormessages.h"
#include "levelcheck.h"
#include "levelrating.h"

#include <QList>

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace tarso::editor {

namespace {

using Verdict = LevelProofResult::Verdict;

// The record's own faults, and those of later records that have its password: an edit of this
// record can make a later level unreachable, and the check names that fault at the later one.
QList<LevelProblem> faultsConcerning(std::span<const TLevel> records, int record)
{
    const QByteArray password = records[std::size_t(record)].Password.significant();
    QList<LevelProblem> concerning;
    for (const LevelProblem &problem : checkLevels(records)) {
        const bool clashesLater = problem.fault == LevelFault::DuplicatePassword && problem.record > record
                                  && records[std::size_t(problem.record)].Password.significant() == password;
        if (problem.record == record || clashesLater)
            concerning.append(problem);
    }
    return concerning;
}

LevelProofResult refused(const QString &reason)
{
    return {Verdict::Refused, reason, {}, {}, {}, {}};
}

} // namespace

LevelProofResult proveLevel(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy,
                            std::stop_token stop)
{
    if (record == 0)
        return refused(ProofOfTitle);
    if (record < 0 || record > lastLevel)
        return refused(proofOfMissingLevel(record, lastLevel));
    if (!workingCopy.hasWorm())
        return refused(ProofWithoutWorm);

    std::vector<TLevel> records(levels.begin(), levels.begin() + lastLevel + 1);
    records[std::size_t(record)] = workingCopy;
    LevelProofResult result;
    const QList<LevelProblem> faults = faultsConcerning(records, record);
    for (const LevelProblem &problem : faults)
        result.faults.append(problem.text);
    if (std::any_of(faults.begin(), faults.end(),
                    [](const LevelProblem &problem) { return hindersPlay(problem.fault); })) {
        result.verdict = Verdict::Unplayable;
        return result;
    }
    std::optional<std::vector<proof::RouteStep>> route = proof::planRoute(records, record, proof::DefaultSeed, stop);
    if (stop.stop_requested())
        return result;
    result.targets = proof::reachTargets(records, record, proof::DefaultSeed,
                                         route ? *route : std::vector<proof::RouteStep>{}, stop);
    // The search for a completed level heads for an exit only once one is in its reach; where it
    // found nothing, a way to an exit behind a door completes the level all the same.
    if (route)
        result.route = std::move(*route);
    else if (const proof::TargetReach *exit = result.nearestExit())
        result.route = exit->route;
    result.verdict = result.route.empty() ? Verdict::NoRoute : Verdict::Solvable;
    result.rating = difficulty::rateLevel(records, record, {}, stop);
    return result;
}

} // namespace tarso::editor
