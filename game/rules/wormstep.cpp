// SPDX-License-Identifier: GPL-3.0-or-later

// The worm step: the move, growth or death that the cell in front of the head brings about
// (wormeffect.h), what an item eaten gives (its row of the code table, cellcodes.h), and the
// few tiles that change with it.

#include "gamerules.h"

#include "cellcodes.h"
#include "deathreason.h"
#include "gameclock.h"
#include "wormeffect.h"
#include "wormpieces.h"

#include <algorithm>

namespace tarso::game {

namespace {

constexpr int MaxLives = 255;

// What eating an item sounds like, by what its row gives: the exit and a key above all else
// they give, then a life, then time; everything else is food.
GameEvent eatenEvent(const CellCodeRow &item)
{
    if (item.endsLevel)
        return GameEvent::ExitEaten;
    if (item.opens)
        return GameEvent::KeyEaten;
    if (item.lives != 0)
        return GameEvent::HeartEaten;
    if (item.seconds != 0)
        return GameEvent::ClockEaten;
    return GameEvent::FoodEaten;
}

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
    view.announce(GameEvent::Died);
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
    // Food is replaced before the head moves, so that the new piece never lands on this cell.
    eat(codeRow(code));
    shiftTrail();
    // The tail stays where it is: the new segment is gained at the tail end.
    DrawNeck();
    MoveHead();
}

// What an item gives as its row in the code table says: points, seconds, a life, the level's
// end, its doors opened, and food of its kind placed anew.
void GameRules::eat(const CellCodeRow &item)
{
    view.announce(eatenEvent(item));
    if (item.points != 0)
        addScore(item.points);
    if (item.seconds != 0) {
        state.Clock += item.seconds;
        view.showTime(state.Clock);
    }
    if (item.lives != 0) {
        state.Lives = quint8(std::min(MaxLives, state.Lives + item.lives));
        view.showLives(state.Lives);
    }
    if (item.endsLevel) {
        state.Clock = 0;
        view.showTime(state.Clock);
    }
    if (item.opens && openDoors(*item.opens))
        view.announce(GameEvent::DoorOpened);
    if (item.renewed)
        NewThing(item.code);
}

void GameRules::addScore(int points)
{
    state.Score += points;
    view.showScore(state.Score);
}

// True when a door stood there to open.
bool GameRules::openDoors(quint8 door)
{
    bool opened = false;
    for (int n = 1; n <= CellCount; ++n) {
        if (state.Board[std::size_t(n)] == door) {
            state.Board[std::size_t(n)] = Floor;
            drawOnBoth(n, FloorTile);
            opened = true;
        }
    }
    return opened;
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
