// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gameview.h"

namespace tarso::headless {

// Stands in for the game window wherever the game runs without one: it keeps what the side
// panel, the banner, the waiting hint, the countdown and the step timer show, and leaves the board's tiles to
// a view that wants them (a test's log, an exercise's two pictures, the proof's note of the food
// placed).
class HeadlessView : public game::GameView {
public:
    void drawTile(int, Tile, bool) override {}
    void paintBoard() override {}
    void showTime(int seconds) override { time = seconds; }
    void showLevelNo(int level) override { levelNo = level; }
    void showLives(int value) override { lives = value; }
    void showScore(int value) override { score = value; }
    void showBanner(game::Banner shown) override { banner = shown; }
    void showWaitingHint(bool shown) override { waitingHint = shown; }
    void showCountdown(int number) override { countdown = number; }
    void setStepTimer(bool enabled) override { stepTimer = enabled; }
    bool stepTimerEnabled() const override { return stepTimer; }

    int time = 0;
    int levelNo = 0;
    int lives = 0;
    int score = 0;
    game::Banner banner = game::Banner::Hidden;
    bool waitingHint = false;
    int countdown = 0;
    bool stepTimer = false;
};

} // namespace tarso::headless
