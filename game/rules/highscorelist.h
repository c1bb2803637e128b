// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QByteArrayView>
#include <QString>

#include <array>

namespace tarso::game {

inline constexpr char HighScoreFileName[] = "TarsoScore.dat";
inline constexpr int HighScoreRanks = 10;

// The ten best results, in memory and on disk alike: one 160-byte record. Rank r (1..10) is
// element r - 1 of each array.
struct THighScoreList {
    std::array<ShortString10, HighScoreRanks> Names{};
    std::array<quint8, HighScoreRanks> LevelReached{};
    std::array<qint32, HighScoreRanks> Scores{};

    bool operator==(const THighScoreList &) const = default;
};

inline constexpr int HighScoreFileSize = 160;
static_assert(sizeof(THighScoreList) == HighScoreFileSize);
static_assert(offsetof(THighScoreList, LevelReached) == 110);
static_assert(offsetof(THighScoreList, Scores) == 120);

// Where a new score would enter: the first rank whose score it is not below, so that it goes
// above older equal scores; HighScoreRanks + 1 when it is below all ten.
int rankFor(const THighScoreList &list, qint32 score);

// Enters a score with an empty name at its rank, moving the lower entries down and dropping
// the last one. Returns the rank, or 0 when the score does not enter.
int insertScore(THighScoreList &list, qint32 score, int level);

struct HighScoreReading {
    THighScoreList list;
    bool fileFound = false;
    QString error; // the file is shorter than a table; `list` keeps what was read
};

// A missing or unopenable file gives an empty table and no error, and so does one that is no
// regular file (a FIFO would keep the game waiting); a longer file is read up to the table's size.
HighScoreReading readHighScores(const QString &path);

// The table a file's first bytes hold; entries that a short file does not reach are empty.
THighScoreList highScoresFrom(QByteArrayView bytes);

// The bytes of the file that holds `list`.
QByteArrayView highScoreBytes(const THighScoreList &list);

// Replaces the file whole or not at all. Returns an error text, empty on success.
QString writeHighScores(const QString &path, const THighScoreList &list);

} // namespace tarso::game
