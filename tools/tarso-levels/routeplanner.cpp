/*
 * Searches for a way through a level by playing it: a depth-first search in which every step is
 * one real tick of a HeadlessGame. Each Frame on the path holds the game before a tick and the
 * headings worth trying, best first, as scored by candidatesFor from the way to the exit and the
 * room ahead. playTick tells whether a try died, went on or completed the level. A death or a dead
 * end falls back to the next heading, and the finished path is read off as events.
 */
#include "routeplanner.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "headlessgame.h"
#include "keycodes.h"

#include <algorithm>
#include <array>
#include <deque>

namespace tarso::tool {

namespace {

using game::GameState;

// Limits the ticks tried over the whole search, deaths included; each one costs a copy of the
// game.
constexpr int NodeBudget = 400000;

struct Candidate {
    int key;     // 0: no key, keep the heading
    int heading;
    int score;   // higher is tried first
};

// A code not listed here is a wall to the planner: candidatesFor drops the heading, and both
// floods stop at it.
bool passable(quint8 code)
{
    return code == Floor || isArrowCode(code) || (code >= Apple && code <= 29 && code != Poison) || code == BlueKey
           || code == OrangeKey || code == VioletKey;
}

int neighbour(int cell, int step)
{
    const int next = cell + step;
    if (!isCell(next))
        return 0;
    // A step left from the first cell of a row gives a valid number, but in the row above;
    // comparing rows catches that. Steps up or down leave the board by number and fail isCell.
    if ((step == StepLeft || step == StepRight) && cellRow(next) != cellRow(cell))
        return 0;
    return next;
}

// How many cells the head could still reach from `start`, up to `cap`.
int roomFrom(const GameState &state, int start, int cap)
{
    std::array<bool, CellCount + 1> seen{};
    std::deque<int> open{start};
    seen[std::size_t(start)] = true;
    int room = 0;
    while (!open.empty() && room < cap) {
        const int cell = open.front();
        open.pop_front();
        // The start counts as well, so a cell closed in on all sides has room 1.
        ++room;
        for (const Step step : Steps) {
            const int next = neighbour(cell, step);
            if (next != 0 && !seen[std::size_t(next)] && passable(state.Board[std::size_t(next)])) {
                seen[std::size_t(next)] = true;
                open.push_back(next);
            }
        }
    }
    return room;
}

// Steps from `start` to the nearest exit, or -1 when none can be reached.
int distanceToExit(const GameState &state, int start)
{
    std::array<int, CellCount + 1> distance{};
    // -1 means not reached yet, which also keeps a cell from being queued twice.
    distance.fill(-1);
    std::deque<int> open{start};
    distance[std::size_t(start)] = 0;
    while (!open.empty()) {
        const int cell = open.front();
        open.pop_front();
        // Cells leave the queue in order of distance, so the first exit met is the nearest; a
        // start on an exit gives 0.
        if (state.Board[std::size_t(cell)] == Exit)
            return distance[std::size_t(cell)];
        for (const Step step : Steps) {
            const int next = neighbour(cell, step);
            // Arrow cells are crossed in any direction here, so the true way may be longer; only
            // the next step is held to its arrow, in candidatesFor.
            if (next != 0 && distance[std::size_t(next)] < 0 && passable(state.Board[std::size_t(next)])) {
                distance[std::size_t(next)] = distance[std::size_t(cell)] + 1;
                open.push_back(next);
            }
        }
    }
    return -1;
}

// The one heading in which an arrow cell may be entered.
int arrowHeading(quint8 arrow)
{
    switch (arrow) {
    case ArrowRight: return StepRight;
    case ArrowDown: return StepDown;
    case ArrowLeft: return StepLeft;
    default: return StepUp;
    }
}

int keyFor(int heading)
{
    switch (heading) {
    case StepLeft: return game::KeyLeft;
    case StepRight: return game::KeyRight;
    case StepUp: return game::KeyUp;
    default: return game::KeyDown;
    }
}

std::vector<Candidate> candidatesFor(const GameState &state)
{
    std::vector<Candidate> candidates;
    const int lastStep = state.Trail[1];
    const int room = CellCount;
    for (const Step heading : Steps) {
        // Never straight back against the last step.
        if (heading == -lastStep)
            continue;
        const int target = neighbour(state.HeadCell, heading);
        if (target == 0 || !passable(state.Board[std::size_t(target)]))
            continue;
        const quint8 code = state.Board[std::size_t(target)];
        if (isArrowCode(code) && arrowHeading(code) != heading)
            continue;
        // An exit 10 steps off, ample room, a worm of length 10 and no turn give 99000 + 800 + 5 =
        // 99805.
        int score = 0;
        const int exit = distanceToExit(state, target);
        if (exit >= 0)
            score += 100000 - 100 * exit;
        // Room ahead matters most while it is short of what a longer worm needs.
        score += 10 * std::min(roomFrom(state, target, room), 4 * state.WormLength + 40);
        // Room counts in tens and distance in hundreds, so this 5 and the 3 for food decide only
        // between headings that are otherwise equal.
        if (heading == lastStep)
            score += 5;
        // More time only means longer to survive.
        if (code == AlarmClock)
            score -= 200;
        if (code == Apple || code == Cherries)
            score -= 3;
        candidates.push_back({heading == lastStep ? 0 : keyFor(heading), heading, score});
    }
    // A stable sort keeps equal scores in the order of Steps, so ties do not vary.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    return candidates;
}

// The game as it stood before the tick, with next one past the candidate last tried.
struct Frame {
    HeadlessGame game;
    std::vector<Candidate> candidates;
    std::size_t next = 0;
};

enum class TickResult { Going, Died, Completed };

TickResult playTick(HeadlessGame &game, int key, int level)
{
    if (key != 0)
        game.key(key);
    game.tick();
    // Only the "end:" entries that showDeathReason notes mean a lost life.
    const QStringList dialogs = game.takeDialogs();
    game.takePlaced();
    for (const QString &dialog : dialogs) {
        if (dialog.startsWith(u"end:"))
            return TickResult::Died;
    }
    // Must follow the check for a death: what remains when the level changes or play stops is
    // taken as completion.
    if (game.state().LevelNo != level || !game.state().GameInPlay)
        return TickResult::Completed;
    return TickResult::Going;
}

} // namespace

std::optional<QStringList> planRoute(const std::vector<TLevel> &records, int level, quint32 seed)
{
    HeadlessGame start(records, seed);
    start.start(level);
    // Clears what the start itself brought, so that playTick judges its own tick alone.
    start.takeDialogs();
    start.takePlaced();

    std::vector<Frame> path;
    path.push_back({start, candidatesFor(start.state())});
    int nodes = 0;
    while (!path.empty() && nodes < NodeBudget) {
        Frame &frame = path.back();
        // Every heading from here has failed, so the search goes back one tick.
        if (frame.next >= frame.candidates.size()) {
            path.pop_back();
            continue;
        }
        // next moves on before the try, so that coming back takes the following heading, and next
        // - 1 names the one taken.
        const Candidate candidate = frame.candidates[frame.next++];
        // Played on a copy; the frame's own game must stay as it was for its other candidates.
        HeadlessGame game = frame.game;
        ++nodes;
        const TickResult result = playTick(game, candidate.key, level);
        if (result == TickResult::Died)
            continue;
        if (result == TickResult::Completed) {
            QStringList events;
            // Three frames with keys 0, 37 and 0 become "tick", "key 37", "tick", "tick".
            for (std::size_t i = 0; i < path.size(); ++i) {
                const Candidate &taken = path[i].candidates[path[i].next - 1];
                if (taken.key != 0)
                    events.append(QStringLiteral("key %1").arg(taken.key));
                events.append(QStringLiteral("tick"));
            }
            return events;
        }
        // This may move the frames in memory, so the reference frame must not be used after it.
        path.push_back({game, candidatesFor(game.state())});
    }
    // Reached when every try has failed or the budget is spent; the caller cannot tell which.
    return std::nullopt;
}

} // namespace tarso::tool
