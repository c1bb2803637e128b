// SPDX-License-Identifier: GPL-3.0-or-later

#include "simulatedplayer.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "cellflood.h"
#include "gamerules.h"
#include "keycodes.h"
#include "notedgame.h"
#include "wormeffect.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <vector>

namespace tarso::difficulty {

namespace {

using game::GameState;
using game::Outcome;
using headless::NotedGame;
using proof::CellFlood;

// A player steers by the cursor keys alone, tried in this order where headings tie.
constexpr std::array<int, 4> CursorKeys{game::KeyLeft, game::KeyRight, game::KeyUp, game::KeyDown};

// A heading the worm may take on the next tick, and the key that gives it (0: none, the worm
// keeps the heading it has).
struct Move {
    int key;
    int heading;
};

// The moves a key can give the worm where the game stands: its own heading without a key, and
// each other heading a cursor key turns it to. A key back against the last step gives none.
std::vector<Move> movesFrom(const GameState &state)
{
    std::vector<Move> moves{{0, state.Direction}};
    for (const int key : CursorKeys) {
        const int heading = game::headingAfterKey(key, state.Direction, state.Trail[1]);
        const bool offered =
            std::any_of(moves.begin(), moves.end(), [heading](const Move &move) { return move.heading == heading; });
        if (!offered)
            moves.push_back({key, heading});
    }
    return moves;
}

// Whether the worm step in `heading` leaves the worm alive, as the rules decide it: off the
// board it dies, and otherwise the cell in front decides. The look-ahead plays only such steps,
// so no death there sets the level up anew.
bool survivesStep(const GameState &state, int heading)
{
    return !game::leavesBoard(state.HeadCell, heading)
           && game::effectOf(state.Board[std::size_t(state.HeadCell + heading)], heading).outcome != Outcome::Die;
}

// For every cell, the steps from it to the nearest apple or cherries over cells the worm could
// go on onto from some side, -1 where no way leads there. The worm's own body stands in the way
// as it lies now. Any side will do, so the way is counted out from the food; a cell that the worm
// cannot go onto has none.
CellFlood stepsToFood(const GameState &state)
{
    CellFlood flood(CellFlood::Way::Out, CellFlood::Entry::FromSomeSide);
    for (int n = 1; n <= CellCount; ++n) {
        const quint8 code = state.Board[std::size_t(n)];
        if (code == Apple || code == Cherries)
            flood.startAt(n);
    }
    flood.spread(state.Board);
    return flood;
}

// The play of one tick: the key pressed before it, then the step.
void playTick(NotedGame &game, int key)
{
    if (key != 0)
        game.key(key);
    game.tick();
}

// Whether the level is over: another level set up, or the game ended.
bool levelOver(const NotedGame &game, int level)
{
    return game.state.LevelNo != level || !game.state.GameInPlay;
}

// How many of the next `depth` steps the worm survives taking `move` first and then the best
// moves there are, the level's end counting as surviving the rest. It plays them on the game and
// leaves it wherever the last one took it; the caller goes back.
int stepsSurvived(NotedGame &game, const Move &move, int depth, int level)
{
    if (!survivesStep(game.state, move.heading))
        return 0;
    if (depth == 1)
        return 1;
    playTick(game, move.key);
    if (levelOver(game, level))
        return depth;
    const NotedGame::Position here = game.position();
    int best = 0;
    for (const Move &next : movesFrom(game.state)) {
        best = std::max(best, stepsSurvived(game, next, depth - 1, level));
        if (best == depth - 1)
            break;
        // The last step ahead is judged without playing it, so only a longer look moved the game.
        if (depth > 2)
            game.restore(here);
    }
    return 1 + best;
}

// A move and how far ahead it keeps the worm alive.
struct JudgedMove {
    Move move;
    int survived;
};

// Every move from where the game stands, judged by playing three steps ahead; the game is back
// where it stood afterwards. The kept heading comes first.
std::vector<JudgedMove> judgedMoves(NotedGame &game, int level)
{
    const NotedGame::Position start = game.position();
    std::vector<JudgedMove> judged;
    for (const Move &move : movesFrom(game.state)) {
        judged.push_back({move, stepsSurvived(game, move, LookAheadSteps, level)});
        game.restore(start);
    }
    return judged;
}

// The cautious choice: the kept heading while it survives the look-ahead; else one of the moves
// that survive longest, drawn by `random` where several do, so that tries with other seeds
// wander other ways through the level rather than circling on one loop.
int cautiousKey(const std::vector<JudgedMove> &judged, std::mt19937 &random)
{
    if (judged.front().survived == LookAheadSteps)
        return judged.front().move.key;
    const auto longest = std::max_element(judged.begin(), judged.end(), [](const JudgedMove &a, const JudgedMove &b) {
        return a.survived < b.survived;
    });
    std::vector<int> keys;
    for (const JudgedMove &candidate : judged) {
        if (candidate.survived == longest->survived)
            keys.push_back(candidate.move.key);
    }
    return keys[random() % keys.size()];
}

// The greedy choice: of the moves that survive the look-ahead, the one whose cell lies nearest
// to food, the first of them where they tie; none where no food is in reach of one.
std::optional<int> greedyKey(const GameState &state, const std::vector<JudgedMove> &judged)
{
    const CellFlood wayToFood = stepsToFood(state);
    std::optional<int> key;
    int nearest = 0;
    for (const JudgedMove &candidate : judged) {
        if (candidate.survived < LookAheadSteps)
            continue;
        const int toFood = wayToFood.steps(state.HeadCell + candidate.move.heading);
        if (toFood >= 0 && (!key || toFood < nearest)) {
            key = candidate.move.key;
            nearest = toFood;
        }
    }
    return key;
}

// Whether the dialogs shown since the last look told of a death.
bool deathShown(NotedGame &game)
{
    const QStringList shown = game.takeDialogs();
    return std::any_of(shown.begin(), shown.end(),
                       [](const QString &note) { return note.startsWith(QLatin1String("end:")); });
}

} // namespace

TryResult SimulatedPlayer::play(std::span<const TLevel> records, int level, quint32 seed, std::stop_token stop) const
{
    NotedGame game(records, seed);
    // The player's own choices draw from a generator of their own, so that they leave the
    // food's draws as the game makes them.
    std::mt19937 random(seed);
    TryResult result;
    if (!game.start(level))
        return result;
    game.takeDialogs();
    game.takePlaced();
    while (result.steps < MostTicksOfATry && !stop.stop_requested()) {
        const std::vector<JudgedMove> judged = judgedMoves(game, level);
        std::optional<int> key;
        if (kind == PlayerKind::Greedy)
            key = greedyKey(game.state, judged);
        playTick(game, key ? *key : cautiousKey(judged, random));
        game.takePlaced();
        // A death on the tick that ran the clock down still completes the level by the rules,
        // but it is no game without a death.
        if (deathShown(game))
            return result;
        ++result.steps;
        if (levelOver(game, level)) {
            result.completed = true;
            return result;
        }
    }
    return result;
}

} // namespace tarso::difficulty
