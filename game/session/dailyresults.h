// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "levelfolder.h"
#include "levelstyle.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tarso::game {

// The best game of a day's level: its score and the name of its replay in the day's archive.
struct DailyBest {
    qint32 score = 0;
    QByteArray replay;

    bool operator==(const DailyBest &) const = default;
};

// A day as the list of the last days shows it.
struct DailyResult {
    QDate day;
    int rating = 0;
    generator::LevelStyle style = generator::LevelStyle::OpenGround;
    std::optional<DailyBest> best; // none before the day's first game was kept

    bool operator==(const DailyResult &) const = default;
};

// The levels of the day and their results in the player's folder, one folder a day:
//
//     daily/YYYY-MM-DD/Tarso.dat   the day's level behind the blank title, made once and kept,
//                                  so that the day's replays play on it again
//     daily/YYYY-MM-DD/replays/    the day's games, recorded as any game is
//     daily/YYYY-MM-DD/best        the best score and its replay's name: "SCORE NAME"
//
// None of it belongs to a level set: no set lists it, and no set's table or progress hears of it.
class DailyResults {
public:
    explicit DailyResults(FilePath playerFolder) : player(std::move(playerFolder)) {}

    // The day's folder, made where it is missing; the reason, with an empty path, where it
    // cannot be.
    LevelFolder dayFolder(QDate day) const;
    // The day's replay archive in that folder; the same kind of answer.
    LevelFolder replayFolder(QDate day) const;
    // The day's best game; none before the first game of that day was kept.
    std::optional<DailyBest> best(QDate day) const;
    // A game of `day` ended with `score`, recorded as `replay`: kept where it beats the day's
    // best (or is the first). False, with the reason in `error`, where the file cannot be written.
    bool noteScore(QDate day, qint32 score, const QByteArray &replay, QString &error) const;
    // The day with its rating, style and best game.
    DailyResult result(QDate day) const;
    // The days up to `today`, newest first, as many as `days`, that have a best game.
    std::vector<DailyResult> lastDays(QDate today, int days) const;

private:
    FilePath bestFile(QDate day) const;

    FilePath player;
};

} // namespace tarso::game
