// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelgenerator.h"

#include "boardsymmetry.h"
#include "cellcodes.h"
#include "cellflood.h"
#include "fairstart.h"
#include "generatorcalibration.h"
#include "levelcheck.h"
#include "passwordwords.h"
#include "routeplanner.h"
#include "styledrawing.h"
#include "targetreach.h"
#include "walljoin.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tarso::generator {

namespace {

// The start worm's three cells and the fair run ahead of its head.
constexpr int LaneLength = 3 + proof::FairStartSteps;

// A straight run of cells, tail first, given by the head's cell number and the step added to reach
// the next cell.
struct StartLane {
    int head = 0;
    int heading = 0;

    // With head 100 and heading 1, k = 0, 1, 2 give the worm's cells 98, 99, 100, and k = 3 gives
    // 101, the first cell ahead.
    int cell(int k) const { return head + (k - 2) * heading; } // k = 0 the tail
};

bool laneFits(const StyleLayout &layout, StartLane lane)
{
    int n = lane.cell(0);
    for (int k = 0; k < LaneLength; ++k, n += lane.heading) {
        // The test for an inner cell comes first, so that a number off the board never indexes the
        // start area or the level.
        if (!isInnerCell(n) || !layout.startArea[std::size_t(n)] || layout.level.cell(n) != Floor)
            return false;
        // Stepping sideways by cell number could run on from one row into the next, so each cell
        // must share the row of the one before.
        if (k > 0 && (lane.heading == StepLeft || lane.heading == StepRight) && cellRow(n) != cellRow(n - lane.heading))
            return false;
    }
    return true;
}

// Collects every fitting head and heading, then draws one. The order of collecting decides which
// lane a seed gets, so changing it changes the levels that existing seeds make.
std::optional<StartLane> chooseLane(const StyleLayout &layout, RandomSource &random)
{
    std::vector<StartLane> lanes;
    for (int head = 1; head <= CellCount; ++head)
        for (const int heading : Steps)
            if (laneFits(layout, {head, heading}))
                lanes.push_back({head, heading});
    if (lanes.empty())
        return std::nullopt;
    return lanes[std::size_t(random.below(int(lanes.size())))];
}

// The exit on a floor cell drawn from those farthest from the head along the ways the board
// leaves open, so that the way to it crosses the board; none where the head reaches no floor.
void placeExitFar(TLevel &level, RandomSource &random)
{
    proof::CellFlood::Board board{};
    for (int n = 1; n <= CellCount; ++n)
        board[std::size_t(n)] = level.cell(n);
    proof::CellFlood flood(proof::CellFlood::Way::Out, proof::CellFlood::Entry::WithTheStep);
    flood.startAt(level.HeadCell);
    flood.spread(board);
    int farthest = 0;
    for (int n = 1; n <= CellCount; ++n)
        if (level.cell(n) == Floor)
            farthest = std::max(farthest, flood.steps(n));
    std::vector<int> far;
    // At least two thirds of the farthest distance qualifies: with farthest 30, 20 steps pass (60
    // >= 60) and 19 do not (57). Where farthest is 0 the product test alone would let cells of 0
    // steps through, hence the test above 0.
    for (int n = 1; n <= CellCount; ++n)
        if (level.cell(n) == Floor && flood.steps(n) > 0 && flood.steps(n) * 3 >= farthest * 2)
            far.push_back(n);
    if (!far.empty())
        level.cell(far[std::size_t(random.below(int(far.size())))]) = Exit;
}

// The board of one try, worm and password in.
std::optional<TLevel> drawBoard(const GenerationRequest &request, int pressure, RandomSource &random)
{
    StyleLayout layout = drawLayout(request.style, random);
    const std::optional<StartLane> lane = chooseLane(layout, random);
    if (!lane)
        return std::nullopt;
    // Hazards keep off the start lane and the ways into the keys and doors, and off the cells
    // that symmetry would copy onto them.
    CellSet keepClear;
    auto keepClearOf = [&](int n) {
        keepClear[std::size_t(n)] = true;
        keepClear[std::size_t(partnerCell(request.symmetry, n))] = true;
    };
    for (int k = 0; k < LaneLength; ++k)
        keepClearOf(lane->cell(k));
    TLevel &level = layout.level;
    // Runs before hazards are strewn, while the keys and doors on the board are those the layout
    // drew.
    for (int n = 1; n <= CellCount; ++n)
        if (isKeyCode(level.cell(n)) || isDoorCode(level.cell(n)))
            for (const int step : Steps)
                if (isInnerCell(n + step))
                    keepClearOf(n + step);
    strewHazards(request.style, pressure, level, keepClear, random);
    applySymmetry(request.symmetry, level, layout.fixedCells);
    // Symmetry may have copied something onto the lane, whose cells need not be among the fixed
    // ones, so the lane becomes floor again. This comes before the walls are joined, so that they
    // join as they finally stand.
    for (int k = 0; k < LaneLength; ++k)
        level.cell(lane->cell(k)) = Floor;
    joinInnerWalls(level);
    level.TailCell = quint16(lane->cell(0));
    level.MidCell = quint16(lane->cell(1));
    level.HeadCell = quint16(lane->cell(2));
    level.Direction = qint8(lane->heading);
    // Only the first three lane cells hold the worm; the rest stay floor as its run ahead.
    for (int k = 0; k < 3; ++k)
        level.cell(lane->cell(k)) = WormCell;
    // Comes after the walls and the worm are final, because the distances are measured from
    // HeadCell over the finished board.
    if (!layout.placesExit)
        placeExitFar(level, random);
    level.Password.assign(passwordFor(random.next(), request.takenPasswords));
    return level;
}

// An empty list counts as reached; the caller tests separately that some way completes the level.
bool everyTargetReached(const std::vector<proof::TargetReach> &targets)
{
    return std::all_of(targets.begin(), targets.end(), [](const proof::TargetReach &target) {
        return target.reach == proof::TargetReach::Reach::Reached;
    });
}

// The steps of a way that completes the level: the route search's, or else the way to an exit;
// 0 for none.
int completingSteps(const std::optional<std::vector<proof::RouteStep>> &route,
                    const std::vector<proof::TargetReach> &targets)
{
    if (route)
        return int(route->size());
    // Takes the first reached exit in the order of the list, not necessarily the nearest.
    for (const proof::TargetReach &target : targets)
        if (target.code == Exit && target.reach == proof::TargetReach::Reach::Reached)
            return target.steps();
    return 0;
}

} // namespace

TLevel blankTitle()
{
    TLevel title = NewLevelTemplate();
    title.Password.assign("TITEL");
    return title;
}

// Draws boards until one passes every test or the tries run out. Each test that fails moves on to
// the next try, and result.level is set only on success, so a caller can tell failure by its
// absence.
GenerationResult generateLevel(const GenerationRequest &request, std::stop_token stop)
{
    GenerationResult result;
    result.seed = request.seed;
    std::optional<int> pressure = startingPressure(request.style, request.rating);
    if (!pressure) {
        result.failure = QStringLiteral("the style %1 makes levels of rating %2 to %3, not %4")
                             .arg(styleName(request.style))
                             .arg(easiestRatingOf(request.style))
                             .arg(hardestRatingOf(request.style))
                             .arg(request.rating);
        return result;
    }
    // One source serves all tries: each try goes on where the last stopped drawing, and the same
    // request repeats the same sequence.
    RandomSource random(request.seed);
    // Record 0 is the blank title and record 1 the board under test, the only one replaced between
    // tries.
    std::array<TLevel, 2> records{blankTitle(), {}};
    constexpr int Level = 1;
    while (result.tries < MostTries) {
        if (stop.stop_requested())
            break;
        ++result.tries;
        // Counted as rejected in advance, so that every continue below leaves the count right;
        // success takes it back.
        ++result.rejected;
        // The rating stays 0 in the history for a board dropped before it was rated.
        result.history.push_back({*pressure, 0});
        const std::optional<TLevel> board = drawBoard(request, *pressure, random);
        if (!board)
            continue;
        records[Level] = *board;
        if (!checkLevels(records).isEmpty() || proof::firstDeadlyCellAhead(*board) != 0)
            continue;
        const std::optional<difficulty::LevelRating> rating = difficulty::rateLevel(records, Level, {}, stop);
        if (!rating)
            continue;
        result.history.back().rating = rating->rating;
        // Only a missed rating moves the pressure; boards dropped for other reasons are redrawn at
        // the same one. A maze asked for rating 6 starts at 37, and a miss at rating 3 moves it to
        // 37 + (6 - 3) * 5 = 52.
        if (std::abs(rating->rating - request.rating) > RatingTolerance) {
            pressure = std::clamp(*pressure + (request.rating - rating->rating) * pressurePerRating(request.style), 0,
                                  MostPressure);
            continue;
        }
        const auto route = proof::planRoute(records, Level, proof::DefaultSeed, stop);
        // Where the route search found nothing, the targets are tried with an empty route, and a
        // reached exit can still supply the completing steps.
        const auto targets = proof::reachTargets(records, Level, proof::DefaultSeed,
                                                 route ? *route : std::vector<proof::RouteStep>{}, stop);
        const int steps = completingSteps(route, targets);
        // A stop during the searches may have cut them short, so their results are not accepted
        // even if they look complete.
        if (stop.stop_requested() || steps == 0 || !everyTargetReached(targets))
            continue;
        --result.rejected;
        result.level = *board;
        result.rating = rating;
        result.routeSteps = steps;
        return result;
    }
    result.failure = stop.stop_requested()
                         ? QStringLiteral("cancelled")
                         : QStringLiteral("no level of rating %1 in the style %2 turned up from seed %3 in %4 tries")
                               .arg(request.rating)
                               .arg(styleName(request.style))
                               .arg(request.seed)
                               .arg(MostTries);
    return result;
}

} // namespace tarso::generator
