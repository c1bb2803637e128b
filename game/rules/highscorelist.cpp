// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscorelist.h"

#include "atomicfile.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

namespace tarso::game {

// Ranks, inserts and converts high scores on a record whose memory layout is also its file layout:
// reading copies bytes straight over it, and writing views the same record as bytes. Ranks count
// from 1, so each array access subtracts 1.
int rankFor(const THighScoreList &list, qint32 score)
{
    int rank = 1;
    // The strict comparison stops at the first equal score: among 50, 40, 40 a new 40 gets rank 2.
    // A score of 0 therefore enters an empty table at rank 1.
    while (rank <= HighScoreRanks && score < list.Scores[std::size_t(rank - 1)])
        ++rank;
    return rank;
}

int insertScore(THighScoreList &list, qint32 score, int level)
{
    const int rank = rankFor(list, score);
    if (rank > HighScoreRanks)
        return 0;
    // Runs from the bottom up so that each entry is copied before it is overwritten. For rank 9
    // only element 8 moves, into element 9.
    for (int j = HighScoreRanks; j > rank; --j) {
        const auto to = std::size_t(j - 1);
        list.Names[to] = list.Names[to - 1];
        list.LevelReached[to] = list.LevelReached[to - 1];
        list.Scores[to] = list.Scores[to - 1];
    }
    const auto at = std::size_t(rank - 1);
    list.Names[at].Length = 0;
    list.LevelReached[at] = quint8(level);
    list.Scores[at] = score;
    return rank;
}

HighScoreReading readHighScores(QByteArrayView bytes)
{
    HighScoreReading reading;
    const QByteArrayView table = bytes.first(std::min<qsizetype>(bytes.size(), HighScoreFileSize));
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!table.isEmpty())
        std::memcpy(&reading.list, table.data(), std::size_t(table.size()));
    if (table.size() < HighScoreFileSize)
        reading.error = QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 ist unvollständig: nur %2 von %3 Bytes gelesen.")
                            .arg(QLatin1String(HighScoreFileName))
                            .arg(table.size())
                            .arg(HighScoreFileSize);
    return reading;
}

QByteArrayView highScoreBytes(const THighScoreList &list)
{
    // The view owns nothing, so the list must outlive it.
    return QByteArrayView(reinterpret_cast<const char *>(&list), HighScoreFileSize);
}

QString writeHighScores(const FilePath &path, const THighScoreList &list)
{
    const QString error = writeFileAtomically(path, highScoreBytes(list));
    return error.isEmpty() ? QString()
                           : QCoreApplication::translate("HighScoreTable", "Die Highscore-Datei %1 kann nicht geschrieben werden: %2")
                                 .arg(path.shownName(), error);
}

} // namespace tarso::game
