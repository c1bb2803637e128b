// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "gameevent.h"

namespace tarso::game {

// The banner over the board: hidden, "GAME OVER" (at its top of 96) or "PAUSE" (at 140).
enum class Banner { Hidden, GameOver, Pause };

// What the rules ask of the window: they never draw or show anything themselves.
class GameView {
public:
    virtual ~GameView() = default;

    // Puts a tile on a cell of the off-screen board Kopie, and also on the board on screen
    // when `onScreen` is set.
    virtual void drawTile(int cell, Tile tile, bool onScreen) = 0;

    // SpielfeldPaint: the whole of Kopie onto the board on screen.
    virtual void paintBoard() = 0;

    // The side panel's numbers.
    virtual void showTime(int seconds) = 0;
    virtual void showLevelNo(int level) = 0;
    virtual void showLives(int lives) = 0;
    virtual void showScore(int score) = 0;

    virtual void showBanner(Banner banner) = 0;

    // The short note that the worm waits for a steering key, shown or hidden.
    virtual void showWaitingHint(bool shown) = 0;

    // The number of the start's countdown, 3, 2 or 1, over the board; 0 hides it. A view
    // without one lets it pass.
    virtual void showCountdown(int) {}

    // The step timer Schritt, 250 ms.
    virtual void setStepTimer(bool enabled) = 0;
    virtual bool stepTimerEnabled() const = 0;

    // Something the player may hear has happened; a view without sound lets it pass.
    virtual void announce(GameEvent) {}

    // A new game begins at LevelNo, before its first level is set up: the game session seeds the
    // rules anew here, so that each game has a seed of its own, which its replay names.
    virtual void newGameStarts() {}
};

} // namespace tarso::game
