// SPDX-License-Identifier: GPL-3.0-or-later

// The worm step: the move, growth or death that the cell in front of the head brings about
// (wormeffect.h), and the few tiles that change with it.

#include "gamerules.h"

#include "cellcodes.h"
#include "deathreason.h"
#include "gameclock.h"
#include "wormeffect.h"
#include "wormpieces.h"

namespace tarso::game {

namespace {

constexpr int MaxLives = 255;

} // namespace

bool GameRules::ShowWurm()
{
    if (leavesBoard(state.HeadCell, state.Direction)) {
        die(HitWall);
        return true;
    }
    const int target = state.HeadCell + state.Direction;
    const quint8 code = state.Board[std::size_t(target)];
    const Effect effect = effectOf(code, state.Direction);
    switch (effect.outcome) {
    case Outcome::Die: die(effect.deathReason); return true;
    case Outcome::Move: moveWorm(); break;
    case Outcome::Grow: growWorm(code); break;
    case Outcome::Wait: break;
    }
    return false;
}

void GameRules::die(quint8 reason)
{
    state.DeathReason = reason;
    TestGameOver();
}

// Every segment takes over the step of the one before it; the head's comes with MoveHead.
void GameRules::shiftTrail()
{
    for (int k = state.WormLength; k >= 2; --k)
        state.Trail[std::size_t(k)] = state.Trail[std::size_t(k - 1)];
}

void GameRules::moveWorm()
{
    shiftTrail();

    // Only arrows come back under the tail; eaten items and opened doors stay gone.
    const int tail = state.TailCell;
    if (isCell(tail)) {
        const quint8 stored = state.Levels[state.LevelNo].cell(tail);
        if (isArrowCode(stored)) {
            state.Board[std::size_t(tail)] = stored;
            drawOnBoth(tail, *tileForCode(stored));
        } else {
            state.Board[std::size_t(tail)] = Floor;
            drawOnBoth(tail, FloorTile);
        }
    }
    MoveTail();
    DrawNeck();
    MoveHead();
}

void GameRules::growWorm(quint8 code)
{
    // The worm fills at most every cell; only a damaged level could ask for more.
    if (state.WormLength < CellCount)
        ++state.WormLength;

    switch (code) {
    case Apple:
        addScore(50);
        NewThing(Food::Apple);
        break;
    case Cherries:
        addScore(25);
        NewThing(Food::Cherries);
        break;
    case AlarmClock:
        state.Clock += SecondsPerAlarmClock;
        view.showTime(state.Clock);
        break;
    case Heart:
        addScore(100);
        if (state.Lives < MaxLives)
            ++state.Lives;
        view.showLives(state.Lives);
        break;
    case Exit:
        addScore(1000);
        state.Clock = 0;
        view.showTime(state.Clock);
        break;
    case BlueKey:
    case OrangeKey:
    case VioletKey:
        addScore(100);
        openDoors(quint8(code - 1));
        break;
    default: break;
    }

    shiftTrail();
    // The tail stays where it is: the new segment is gained at the tail end.
    DrawNeck();
    MoveHead();
}

void GameRules::addScore(int points)
{
    state.Score += points;
    view.showScore(state.Score);
}

void GameRules::openDoors(quint8 door)
{
    for (int n = 1; n <= CellCount; ++n) {
        if (state.Board[std::size_t(n)] == door) {
            state.Board[std::size_t(n)] = Floor;
            drawOnBoth(n, FloorTile);
        }
    }
}

void GameRules::MoveTail()
{
    const int tile = tailTile(state.Trail[std::size_t(state.WormLength - 1)]);
    state.TailCell = quint16(state.TailCell + state.Trail[std::size_t(state.WormLength)]);
    if (isCell(state.TailCell) && tile != 0)
        drawOnBoth(state.TailCell, {Strip::Wurm, tile});
}

void GameRules::DrawNeck()
{
    const int tile = bodyTile(state.Trail[2], state.Direction);
    if (isCell(state.HeadCell) && tile != 0)
        drawOnBoth(state.HeadCell, {Strip::Wurm, tile});
}

void GameRules::MoveHead()
{
    const int head = state.HeadCell + state.Direction;
    drawOnBoth(head, {Strip::Wurm, headTile(state.Direction)});
    state.HeadCell = quint16(head);
    state.Trail[1] = state.Direction;
    state.Board[std::size_t(head)] = WormCell;
}

} // namespace tarso::game
