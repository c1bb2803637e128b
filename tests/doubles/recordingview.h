// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamedialogs.h"
#include "gamestate.h"
#include "gameview.h"
#include "tilelog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

namespace tarso::test {

// Stands in for the game window: remembers every tile the rules draw, in order, and what the
// side panel, the banner and the step timer show.
class RecordingView : public game::GameView, public TileLog {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { drawn.append({cell, tile, onScreen}); }
    void paintBoard() override { ++boardPaints; }
    void showTime(int seconds) override { time = seconds; }
    void showLevelNo(int level) override { levelNo = level; }
    void showLives(int value) override { lives = value; }
    void showScore(int value) override { score = value; }
    void showBanner(game::Banner shown) override { banner = shown; }
    void setStepTimer(bool enabled) override { stepTimer = enabled; }
    bool stepTimerEnabled() const override { return stepTimer; }

    int time = 0;
    int levelNo = 0;
    int lives = 0;
    int score = 0;
    game::Banner banner = game::Banner::Hidden;
    bool stepTimer = false;
};

// Answers the game's dialogs at once and writes down which were shown: "password", "end:R",
// "result:L" and "highscore".
class ScriptedDialogs : public game::GameDialogs {
public:
    std::optional<QString> askPassword() override
    {
        shown.append(QStringLiteral("password"));
        return password;
    }
    void showDeathReason(quint8 reason) override { shown.append(QStringLiteral("end:%1").arg(reason)); }
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override
    {
        shown.append(QStringLiteral("result:%1").arg(nextLevel));
        resultPoints.append(points);
        resultPasswords.append(nextPassword);
    }
    qint32 enterHighScore(qint32 score, int level) override
    {
        shown.append(QStringLiteral("highscore"));
        enteredScores.append({score, level});
        return lowestAfterEntry;
    }

    // What the player types; none aborts.
    std::optional<QString> password = QString();
    // The table's lowest score once an entry is made.
    qint32 lowestAfterEntry = 0;
    QStringList shown;
    QList<int> resultPoints;
    QStringList resultPasswords;
    QList<std::pair<qint32, int>> enteredScores;
};

} // namespace tarso::test
