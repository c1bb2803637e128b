// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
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
    QString error; // the bytes are fewer than a table; `list` keeps what they hold
};

// The table the high-score file's bytes hold, read up to the table's size; entries that fewer
// bytes do not reach are empty.
HighScoreReading readHighScores(QByteArrayView bytes);

// The bytes of the file that holds `list`.
QByteArrayView highScoreBytes(const THighScoreList &list);

// Replaces the file whole or not at all. Returns an error text, empty on success, that names
// the file by its own name.
QString writeHighScores(const FilePath &path, const THighScoreList &list);

} // namespace tarso::game
