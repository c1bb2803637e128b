// SPDX-License-Identifier: GPL-3.0-or-later

#include "headlessgame.h"

#include <algorithm>

namespace tarso::proof {

HeadlessGame::HeadlessGame(std::span<const TLevel> records, quint32 seed) : rules(gameState, *this, *this)
{
    // An empty set still names record 0, which holds nothing to play.
    gameState.LastLevel = quint16(std::max(0, loadLevelTable(gameState.Levels, records)));
    rules.seedRandom(seed);
}

HeadlessGame::Position HeadlessGame::position(const Position *previous) const
{
    const bool sameRandom = previous != nullptr && *previous->random == gameState.Random;
    return {gameState, sameRandom ? previous->random : std::make_shared<const QRandomGenerator>(gameState.Random),
            timerOn};
}

void HeadlessGame::restore(const Position &position)
{
    static_cast<game::PlayState &>(gameState) = position.play;
    gameState.Random = *position.random;
    timerOn = position.timerOn;
    placed.clear();
    dialogs.clear();
}

void HeadlessGame::start(int level)
{
    rules.NewGameAt(level);
}

void HeadlessGame::tick()
{
    if (timerOn)
        rules.SchrittTimer();
}

void HeadlessGame::key(int code)
{
    rules.FormKeyDown(code);
}

// During play the rules draw on screen the worm's pieces, the cells it leaves or opens, and
// the food they place; the board says what a cell now holds. The draws are watched for the
// order of the placements: those of one event are not all left on the board (an apple eaten
// on the tick that ends the level, then the next level's food).
void HeadlessGame::drawTile(int cell, Tile tile, bool onScreen)
{
    const quint8 code = gameState.Board[std::size_t(cell)];
    if (onScreen && tile.strip != Strip::Wurm && (code == Apple || code == Cherries))
        placed.emplace_back(cell, int(code));
}

void HeadlessGame::showBanner(game::Banner banner)
{
    if (banner == game::Banner::GameOver)
        dialogs.append(QStringLiteral("gameover"));
}

void HeadlessGame::showDeathReason(quint8 reason)
{
    dialogs.append(QStringLiteral("end:%1").arg(reason));
}

void HeadlessGame::showLevelResult(int nextLevel, qint32, const QString &)
{
    dialogs.append(QStringLiteral("result:%1").arg(nextLevel));
}

} // namespace tarso::proof
