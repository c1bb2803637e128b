// SPDX-License-Identifier: GPL-3.0-or-later

// The game's flow between steps: a new game, the start of a level, and what a death or the
// end of the level clock means.

#include "gameclock.h"
#include "gamerules.h"
#include "passwordlookup.h"

namespace tarso::game {

namespace {

constexpr int StartLives = 3;

} // namespace

void GameRules::NewGameClick()
{
    // A file with the title picture alone has no level to start.
    if (state.LastLevel == 0)
        return;
    const bool wasRunning = view.stepTimerEnabled();
    view.setStepTimer(false);
    const std::optional<QString> password = dialogs.askPassword();
    if (!password) {
        view.setStepTimer(wasRunning);
        return;
    }
    state.LevelNo = quint16(levelForPassword(state.Levels, state.LastLevel, *password));
    startGame();
}

bool GameRules::NewGameAt(int level)
{
    if (level < 1 || level > state.LastLevel)
        return false;
    state.LevelNo = quint16(level);
    startGame();
    return true;
}

void GameRules::startGame()
{
    view.newGameStarts();
    state.LevelStartScore = 0;
    state.Lives = StartLives;
    view.showLives(state.Lives);
    state.Score = 0;
    view.showScore(state.Score);
    view.showBanner(Banner::Hidden);
    state.FreshLevel = true;
    state.GameInPlay = true;
    ShowFrame();
    NewLevel();
    holdForFirstKey();
    SpielfeldPaint();
}

void GameRules::ShowTitle()
{
    view.setStepTimer(false);
    view.showBanner(Banner::Hidden);
    state.GameInPlay = false;
    state.WaitingForFirstKey = false;
    view.showWaitingHint(false);
    endCountdown();
    state.LevelNo = 0;
    ShowFrame();
    SpielfeldPaint();
}

void GameRules::NewLevel()
{
    view.setStepTimer(true);
    view.showLevelNo(state.LevelNo);
    state.Clock = LevelSeconds;
    view.showTime(state.Clock);
    state.TickMs = 0;
    state.DeathReason = 0;
    state.KeyTaken = false;
    state.QueuedKey = 0;
}

// Whether the level is lost or won is judged by the clock alone: a death on the tick on which
// the clock reached 0 still completes the level.
void GameRules::TestGameOver()
{
    view.setStepTimer(false);
    if (state.DeathReason > 0)
        dialogs.showDeathReason(state.DeathReason);

    if (state.Clock != 0) {
        if (state.Lives > 0)
            --state.Lives;
        view.showLives(state.Lives);
        if (state.Lives > 0) {
            state.FreshLevel = false;
            ShowFrame();
            NewLevel();
            // After a lost life the player may well be reaching for the keys again; after a
            // completed level they have just been playing, and the next one goes on at once.
            holdForFirstKey();
            SpielfeldPaint();
            return;
        }
        view.showBanner(Banner::GameOver);
        endGame(GameEvent::GameOver);
        return;
    }

    ++state.LevelNo;
    if (state.LevelNo > state.LastLevel) {
        state.LevelNo = state.LastLevel;
        view.showBanner(Banner::GameOver);
        endGame(GameEvent::LevelCompleted);
        return;
    }
    view.announce(GameEvent::LevelCompleted);
    dialogs.showLevelResult(state.LevelNo, state.Score - state.LevelStartScore,
                            state.Levels[state.LevelNo].Password.text());
    state.LevelStartScore = state.Score;
    state.FreshLevel = true;
    ShowFrame();
    NewLevel();
    SpielfeldPaint();
}

// `ending` is how the game ended, lost or won; a score that enters the table is heard instead.
void GameRules::endGame(GameEvent ending)
{
    state.GameInPlay = false;
    // Only a score above the table's lowest takes a place in it.
    const bool entersTable = state.Score > state.LowestHighScore;
    view.announce(entersTable ? GameEvent::NewHighScore : ending);
    if (entersTable)
        state.LowestHighScore = dialogs.enterHighScore(state.Score, state.LevelNo);
}

} // namespace tarso::game
