// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "headlessdialogs.h"
#include "headlessview.h"
#include "tilelog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace tarso::test {

// Stands in for the game window: remembers every tile the rules draw and every event they
// announce, in order, beside what the headless view keeps of the side panel, the banner and the
// step timer.
class RecordingView : public headless::HeadlessView, public TileLog {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { drawn.append({cell, tile, onScreen}); }
    void paintBoard() override { ++boardPaints; }
    void announce(game::GameEvent event) override { heard.append(event); }

    QList<game::GameEvent> heard;
};

// Answers the game's dialogs at once and writes down which were shown: "password", "end:R",
// "result:L" and "highscore", with what each was given.
class ScriptedDialogs : public headless::HeadlessDialogs {
public:
    std::optional<QString> askPassword() override
    {
        shown.append(QStringLiteral("password"));
        return password;
    }
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override
    {
        HeadlessDialogs::showLevelResult(nextLevel, points, nextPassword);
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
    QList<int> resultPoints;
    QStringList resultPasswords;
    QList<std::pair<qint32, int>> enteredScores;
};

} // namespace tarso::test
