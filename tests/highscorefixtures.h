// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "highscorelist.h"

#include <QList>

namespace tarso::test {

// A high-score table with the given scores from rank 1 down: "Spieler 1" at level 1, and so on.
inline game::THighScoreList tableOf(const QList<qint32> &scores)
{
    game::THighScoreList list;
    for (qsizetype i = 0; i < scores.size(); ++i) {
        list.Names[std::size_t(i)].setText(QStringLiteral("Spieler %1").arg(i + 1));
        list.LevelReached[std::size_t(i)] = quint8(i + 1);
        list.Scores[std::size_t(i)] = scores[i];
    }
    return list;
}

// The table's scores from rank 1 down.
inline QList<qint32> scoresOf(const game::THighScoreList &list)
{
    return QList<qint32>(list.Scores.begin(), list.Scores.end());
}

} // namespace tarso::test
