// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "gamedialogs.h"
#include "gamestate.h"
#include "gameview.h"
#include "playoptions.h"

namespace tarso::game {

// The value of Direction while a pause is requested or held.
inline constexpr qint8 PauseRequest = 32;

// The heading a key (a code of keycodes.h) leaves for the next step, given the worm's heading
// and its last step: the space bar requests a pause; a steering key turns the worm its way,
// unless that is back against the last step, which leaves the heading as it is; any other key
// keeps the last step. FormKeyDown steers by it, and the level tool plans its keys by it.
qint8 headingAfterKey(int key, qint8 heading, qint8 lastStep);

// The game's rules on its state: level setup, the flow across lives and levels, the worm
// step, the step timer and the keys. The window answers through GameView and GameDialogs.
class GameRules {
public:
    GameRules(GameState &state, GameView &view, GameDialogs &dialogs);

    // Seeds the one random generator of the run; the window seeds it from the clock once.
    void seedRandom(quint32 seed);

    // The player's choices; they take effect from the next key or step.
    void setPlayOptions(const PlayOptions &chosen) { options = chosen; }
    const PlayOptions &playOptions() const { return options; }

    // Level setup (levelsetup.cpp): the board of record LevelNo with its worm at the start,
    // drawn into Kopie, and for a playable level up to 20 pieces of food, apples and cherries
    // in turn.
    void ShowFrame();
    // One piece of food, Apple or Cherries, on a random empty cell other than cell 1, while
    // FreeCells lasts.
    void NewThing(quint8 food);
    void SpielfeldPaint();

    // Game flow (gameflow.cpp).
    void NewGameClick();
    // A new game straight at `level`, without asking for a password, as an editor testing a
    // level starts it. False, and nothing happens, for a level the table does not hold.
    bool NewGameAt(int level);
    void NewLevel();
    void TestGameOver();
    // Back to the title picture, the game in play (a replay watched) left behind: no key or
    // step plays it on.
    void ShowTitle();

    // The worm step (wormstep.cpp). True when the worm died in it.
    bool ShowWurm();

    // Step timer and keys (steptimer.cpp). Keys come as the codes of keycodes.h.
    void SchrittTimer();
    void FormKeyDown(int key);
    // Whether the rules take a key now, and a pause request: a key while a game is in play, a
    // pause while its step timer runs. What they do not take passes without a trace.
    bool takesKey() const { return state.GameInPlay; }
    bool takesPause() const;
    void GamePause();
    // The window lost the player's eyes (another window, an open menu): a running game pauses
    // on the next tick as for the space bar, whatever key this step has already taken.
    void RequestPause();

private:
    void drawCell(int cell, bool onScreen);
    void drawOnBoth(int cell, Tile tile);
    void startGame();
    void addScore(int points);
    void endGame(GameEvent ending);
    void die(quint8 reason);
    void shiftTrail();
    void moveWorm();
    void growWorm(quint8 code);
    void eat(const CellCodeRow &item);
    bool openDoors(quint8 door);
    void MoveTail();
    void DrawNeck();
    void MoveHead();
    void takeKey(int key);
    void queueTurn(int key);
    void holdForFirstKey();
    void startOnFirstKey(int key);
    // Takes a tick of the start's countdown (or its pause); false once it is over, when the
    // tick steps.
    bool countDown();
    void endCountdown();

    GameState &state;
    GameView &view;
    GameDialogs &dialogs;
    PlayOptions options;
};

} // namespace tarso::game
