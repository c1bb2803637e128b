// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the high-score file TarsoScore.dat; the bytes behind the table's 160 give
// scores that enter it, as the ends of games would. The reader takes the bytes themselves, so no
// file is written: HighScoreTable's files have tests of their own.
#include "fuzzsupport.h"
#include "highscorelist.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace tarso;
using namespace tarso::game;
using fuzz::require;

namespace {

bool nonIncreasing(const THighScoreList &list)
{
    return std::is_sorted(list.Scores.rbegin(), list.Scores.rend());
}

// A score enters above the first entry it is not below, the entries from there move down one
// place and the last drops out; a score below every entry changes nothing.
void checkInsertion(THighScoreList &list, qint32 score, quint8 level)
{
    const THighScoreList before = list;
    const int rank = insertScore(list, score, level);
    const THighScoreList &after = list;
    const auto firstNotAbove =
        std::find_if(before.Scores.begin(), before.Scores.end(), [score](qint32 entry) { return score >= entry; });
    const int expectedRank = firstNotAbove == before.Scores.end() ? 0 : int(firstNotAbove - before.Scores.begin()) + 1;
    require(rank == expectedRank, "a score enters above the first entry it is not below");
    if (rank == 0) {
        require(after == before, "a score below every entry changes nothing");
        return;
    }
    for (int r = 1; r <= HighScoreRanks; ++r) {
        const auto at = std::size_t(r - 1);
        if (r < rank) {
            require(after.Names[at] == before.Names[at] && after.LevelReached[at] == before.LevelReached[at]
                        && after.Scores[at] == before.Scores[at],
                    "the entries above a new score stay");
        } else if (r == rank) {
            require(after.Names[at].Length == 0 && after.LevelReached[at] == level && after.Scores[at] == score,
                    "a new entry has an empty name, its level and its score");
        } else {
            require(after.Names[at] == before.Names[at - 1] && after.LevelReached[at] == before.LevelReached[at - 1]
                        && after.Scores[at] == before.Scores[at - 1],
                    "the entries below a new score move down one place");
        }
    }
    require(!nonIncreasing(before) || nonIncreasing(after), "a table in order stays in order");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));

    HighScoreReading reading = readHighScores(bytes);
    require(reading.error.isEmpty() == (bytes.size() >= HighScoreFileSize), "exactly a short file is reported");
    // The table holds the file's first bytes as they stand, in their order; a short file's
    // missing bytes read as empty entries.
    QByteArray expected = bytes.first(std::min<qsizetype>(bytes.size(), HighScoreFileSize)).toByteArray();
    expected.append(HighScoreFileSize - expected.size(), '\0');
    require(highScoreBytes(reading.list).toByteArray() == expected, "the table holds the file's first 160 bytes");

    THighScoreList &list = reading.list;
    constexpr qsizetype EntrySize = sizeof(qint32) + 1;
    for (qsizetype offset = HighScoreFileSize; offset + EntrySize <= bytes.size(); offset += EntrySize) {
        qint32 score = 0;
        std::memcpy(&score, bytes.data() + offset, sizeof score);
        checkInsertion(list, score, quint8(bytes[offset + sizeof score]));
    }

    const HighScoreReading again = readHighScores(highScoreBytes(list));
    require(again.error.isEmpty() && again.list == list, "the bytes written for a table read as the same table");
    return 0;
}
