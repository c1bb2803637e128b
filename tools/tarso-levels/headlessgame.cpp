/*
 * Plays the game's rules without a window, standing in for the screen and the dialogs that the
 * rules call. Callers start a level and then feed it ticks and keys; what the rules would have
 * shown is noted in two lists, food placed and dialogs opened. A copy is a game of its own, which
 * lets a caller try a move and go back.
 */
#include "headlessgame.h"

#include <algorithm>

namespace tarso::tool {

HeadlessGame::HeadlessGame(const std::vector<TLevel> &records, quint32 seed) : rules(gameState, *this, *this)
{
    // An empty set still names record 0, which holds nothing to play.
    gameState.LastLevel = quint16(std::max(0, loadLevelTable(gameState.Levels, records)));
    rules.seedRandom(seed);
}

// The rules are built anew around this object's own state and callbacks; taken over from the other
// game they would go on working on that one.
HeadlessGame::HeadlessGame(const HeadlessGame &other)
    : gameState(other.gameState), rules(gameState, *this, *this), timerOn(other.timerOn), startLevel(other.startLevel),
      placed(other.placed), dialogs(other.dialogs)
{
}

void HeadlessGame::start(int level)
{
    // Set before the new game begins, because showPassword answers with it in place of a typed
    // password.
    startLevel = level;
    rules.NewGameClick();
}

void HeadlessGame::tick()
{
    // While the timer is off, a tick changes nothing.
    if (timerOn)
        rules.SchrittTimer();
}

void HeadlessGame::key(int code)
{
    rules.FormKeyDown(code);
}

// Only new food reaches the screen as an apple or cherries tile.
void HeadlessGame::drawTile(int cell, Tile tile, bool onScreen)
{
    if (!onScreen || tile.strip != Strip::Things)
        return;
    if (tile == *tileForCode(Apple))
        placed.emplace_back(cell, int(Apple));
    else if (tile == *tileForCode(Cherries))
        placed.emplace_back(cell, int(Cherries));
}

void HeadlessGame::showBanner(game::Banner banner)
{
    if (banner == game::Banner::GameOver)
        dialogs.append(QStringLiteral("gameover"));
}

void HeadlessGame::showPassword()
{
    gameState.LevelNo = quint16(startLevel);
    gameState.PasswordCancelled = false;
}

void HeadlessGame::showDeathReason()
{
    dialogs.append(QStringLiteral("end:%1").arg(gameState.DeathReason));
}

void HeadlessGame::showLevelResult()
{
    dialogs.append(QStringLiteral("result:%1").arg(gameState.LevelNo));
}

} // namespace tarso::tool
