// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialogs.h"
#include "gamerules.h"
#include "gamestate.h"
#include "gameview.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace tarso::proof {

// The game's very rules without a window: nothing is drawn, the step timer is a flag, and every
// dialog answers at once (the death reason and the level result are confirmed; no high-score
// table is read, shown or written). It notes what each event placed and showed.
class HeadlessGame : private game::GameView, private game::GameDialogs {
public:
    // Where a game stands, without the level table, which no event changes: what a search keeps
    // of each position it may come back to. Positions reached one from another share their
    // random generator as long as no food has drawn from it.
    struct Position {
        game::PlayState play;
        std::shared_ptr<const QRandomGenerator> random;
        bool timerOn = false;
    };

    HeadlessGame(std::span<const TLevel> records, quint32 seed);
    // The rules hold on to this very game; a search goes back by restoring a position.
    HeadlessGame(const HeadlessGame &) = delete;
    HeadlessGame &operator=(const HeadlessGame &) = delete;

    // A new game straight at `level`, one of the file's levels.
    void start(int level);
    // 250 ms pass: one run of the step timer's handler while the timer is on.
    void tick();
    void key(int code);

    const game::GameState &state() const { return gameState; }
    // Where the game stands now; it shares the generator of `previous` where that is the same.
    Position position(const Position *previous = nullptr) const;
    // Plays on from `position` exactly as the game did from there. What was placed and shown
    // since the last call is dropped.
    void restore(const Position &position);
    bool stepTimerEnabled() const override { return timerOn; }

    // What happened since the last call: food placed as (cell, code), dialogs shown.
    std::vector<std::pair<int, int>> takePlaced() { return std::exchange(placed, {}); }
    QStringList takeDialogs() { return std::exchange(dialogs, {}); }

private:
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void paintBoard() override {}
    void showTime(int) override {}
    void showLevelNo(int) override {}
    void showLives(int) override {}
    void showScore(int) override {}
    void showBanner(game::Banner banner) override;
    void setStepTimer(bool enabled) override { timerOn = enabled; }

    // Games start at a level, never through the password.
    std::optional<QString> askPassword() override { return std::nullopt; }
    void showDeathReason(quint8 reason) override;
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override;
    // No table is kept: the final score stands as the lowest, as if it had been entered.
    qint32 enterHighScore(qint32 score, int) override { return score; }

    game::GameState gameState;
    game::GameRules rules;
    bool timerOn = false;
    std::vector<std::pair<int, int>> placed;
    QStringList dialogs;
};

} // namespace tarso::proof
