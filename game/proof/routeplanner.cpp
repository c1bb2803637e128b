// SPDX-License-Identifier: GPL-3.0-or-later

#include "routeplanner.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "cellflood.h"
#include "keycodes.h"
#include "notedgame.h"
#include "wormeffect.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <optional>
#include <utility>

namespace tarso::proof {

namespace {

using game::GameState;
using headless::NotedGame;

// A move's score. What the goal wants, in reach, outranks all else, the nearer the better; then a
// key that may open the way to it; then comes the room ahead, counted up to what the worm's length
// needs; then keeping the heading.
constexpr int GoalInReach = 100000;
constexpr int KeyInReach = 50000;
constexpr int PerStepToTheGoal = 100;
constexpr int PerCellOfRoom = 10;
constexpr int KeepingTheHeading = 5;
// More time only means longer to survive, and food only makes the worm longer.
constexpr int AlarmClockPenalty = 200;
constexpr int FoodPenalty = 3;

// The room beyond which more does not count: four cells a segment and forty to spare.
int roomNeeded(int wormLength)
{
    return 4 * wormLength + 40;
}

struct Candidate {
    int key; // 0: no key, keep the heading
    int heading;
    int score; // higher is tried first
};

// Whether the rules let the worm step from `cell` in `heading` and go on.
bool canStep(const GameState &state, int cell, int heading)
{
    return !game::leavesBoard(cell, heading) && goesOnto(state.Board[std::size_t(cell + heading)], heading);
}

// How many cells the head could still reach from `start`, up to `cap`. The room ahead is
// measured as the board stands, an arrow counting whichever side the measure reaches it from.
int roomFrom(const GameState &state, int start, int cap)
{
    CellFlood room(CellFlood::Way::Out, CellFlood::Entry::FromSomeSide);
    room.startAt(start);
    return room.spread(state.Board, cap);
}

// For every cell, the steps from it to the nearest cell that `wanted` takes: the way counted
// backwards from the wanted cells, once for all the moves of a position.
template <typename Wanted>
CellFlood floodTowards(const GameState &state, CellFlood::Entry entry, Wanted wanted)
{
    CellFlood flood(CellFlood::Way::In, entry);
    for (int n = 1; n <= CellCount; ++n) {
        if (wanted(n))
            flood.startAt(n);
    }
    flood.spread(state.Board);
    return flood;
}

// The way to what `goal` wants: to an exit over arrows from any side, to the goal's cell entering
// arrows only along them.
CellFlood wayToGoal(const GameState &state, RouteGoal goal)
{
    if (goal.headOn == 0) {
        const auto isExit = [&state](int n) { return state.Board[std::size_t(n)] == Exit; };
        return floodTowards(state, CellFlood::Entry::FromSomeSide, isExit);
    }
    const auto isGoal = [&goal](int n) { return n == goal.headOn; };
    return floodTowards(state, CellFlood::Entry::WithTheStep, isGoal);
}

// How strongly a move onto a cell draws the worm towards the goal. The level is completed soonest
// by an exit in reach, the way to it measured as the room is, over arrows from any side, by which
// the stock levels' routes were planned. A cell is sought directly where it is in reach, the way
// entering an arrow only along it, since a worm drawn to an arrow's closed side can only turn
// away there; while it is not in reach, a key whose doors still stand comes first, as opening
// them may bring it in reach.
class Pull {
public:
    Pull(const GameState &state, RouteGoal goal) : toGoal(wayToGoal(state, goal))
    {
        if (goal.headOn == 0)
            return;
        const auto board = [&state](int n) { return state.Board[std::size_t(n)]; };
        std::bitset<256> standingDoors;
        for (int n = 1; n <= CellCount; ++n) {
            if (isDoorCode(board(n)))
                standingDoors.set(board(n));
        }
        const auto opensStandingDoors = [&](int n) {
            return isKeyCode(board(n)) && standingDoors[doorOpenedBy(board(n))];
        };
        toKey = floodTowards(state, CellFlood::Entry::WithTheStep, opensStandingDoors);
    }

    int from(int cell) const
    {
        if (toGoal.steps(cell) >= 0)
            return GoalInReach - PerStepToTheGoal * toGoal.steps(cell);
        if (toKey && toKey->steps(cell) >= 0)
            return KeyInReach - PerStepToTheGoal * toKey->steps(cell);
        return 0;
    }

private:
    CellFlood toGoal;
    std::optional<CellFlood> toKey;
};

// A route steers by the cursor keys alone.
constexpr std::array<int, 4> CursorKeys{game::KeyLeft, game::KeyRight, game::KeyUp, game::KeyDown};

// The moves from where the game stands, best first: one for each heading the rules let a key
// give the worm and the worm go on with. The heading the worm has needs no key.
std::vector<Candidate> candidatesFor(const GameState &state, RouteGoal goal)
{
    const Pull pull(state, goal);
    std::vector<Candidate> candidates;
    for (const int key : CursorKeys) {
        const int heading = game::headingAfterKey(key, state.Direction, state.Trail[1]);
        const bool offered = std::any_of(candidates.begin(), candidates.end(), [heading](const Candidate &candidate) {
            return candidate.heading == heading;
        });
        if (offered || !canStep(state, state.HeadCell, heading))
            continue;
        const bool keepsHeading = heading == state.Direction;
        const int target = state.HeadCell + heading;
        const quint8 code = state.Board[std::size_t(target)];
        int score = PerCellOfRoom * roomFrom(state, target, roomNeeded(state.WormLength));
        score += pull.from(target);
        if (keepsHeading)
            score += KeepingTheHeading;
        if (code == AlarmClock)
            score -= AlarmClockPenalty;
        if (code == Apple || code == Cherries)
            score -= FoodPenalty;
        candidates.push_back({keepsHeading ? 0 : key, heading, score});
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    return candidates;
}

// The planner reads nothing of what the game records.
void dropRecord(NotedGame &game)
{
    game.takeDialogs();
    game.takePlaced();
}

// A position on the way and the moves from it, `next` being the first not yet tried.
struct Frame {
    NotedGame::Position position;
    std::vector<Candidate> candidates;
    std::size_t next = 0;
};

// Plays the candidate's tick and tells whether it completed the level. Every candidate is a
// step the rules let the worm go on with, so no tick costs a life, and the head steps onto the
// candidate's cell even on the tick that completes the level.
bool completesLevel(NotedGame &game, const Candidate &candidate, int level)
{
    if (candidate.key != 0)
        game.key(candidate.key);
    game.tick();
    dropRecord(game);
    return game.state.LevelNo != level || !game.state.GameInPlay;
}

// The moves taken at every position on the way; each moves the head one step.
std::vector<RouteStep> stepsAlong(const std::vector<Frame> &path)
{
    std::vector<RouteStep> steps;
    for (const Frame &frame : path) {
        const Candidate &taken = frame.candidates[frame.next - 1];
        steps.push_back({taken.key, frame.position.play.HeadCell + taken.heading});
    }
    return steps;
}

} // namespace

QStringList playEvents(std::span<const RouteStep> route)
{
    QStringList events;
    for (const RouteStep &step : route) {
        if (step.key != 0)
            events.append(QStringLiteral("key %1").arg(step.key));
        events.append(QStringLiteral("tick"));
    }
    return events;
}

std::optional<std::vector<RouteStep>> searchRoute(std::span<const TLevel> records, int level, quint32 seed,
                                                  RouteGoal goal, int moveBudget, std::stop_token stop)
{
    NotedGame game(records, seed);
    game.start(level);
    dropRecord(game);

    // One game plays every move; the way keeps only the positions to come back to, which leave
    // out the level table and share the random generator until food draws from it.
    std::vector<Frame> path;
    path.push_back({game.position(), candidatesFor(game.state, goal)});
    bool gameAtLastFrame = true;
    int moves = 0;
    while (!path.empty() && moves < moveBudget) {
        Frame &frame = path.back();
        if (frame.next >= frame.candidates.size()) {
            path.pop_back();
            gameAtLastFrame = false;
            continue;
        }
        if (stop.stop_requested())
            return std::nullopt;
        const Candidate candidate = frame.candidates[frame.next++];
        ++moves;
        if (!gameAtLastFrame)
            game.restore(frame.position);
        const int headOn = frame.position.play.HeadCell + candidate.heading;
        const bool completed = completesLevel(game, candidate, level);
        if (goal.headOn == 0 ? completed : headOn == goal.headOn)
            return stepsAlong(path);
        // The level is over short of the goal: nothing more to try from here.
        if (completed) {
            gameAtLastFrame = false;
            continue;
        }
        NotedGame::Position reached = game.position(&frame.position);
        path.push_back({std::move(reached), candidatesFor(game.state, goal)});
        gameAtLastFrame = true;
    }
    return std::nullopt;
}

std::optional<std::vector<RouteStep>> planRoute(std::span<const TLevel> records, int level, quint32 seed,
                                                std::stop_token stop)
{
    return searchRoute(records, level, seed, RouteGoal{}, RouteMoveBudget, stop);
}

} // namespace tarso::proof
