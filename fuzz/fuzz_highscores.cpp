// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as the high-score file TarsoScore.dat; the bytes behind the table's 160 give
// scores that enter it, as the ends of games would.
#include "fuzzsupport.h"
#include "highscoretable.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace tarso;
using namespace tarso::game;
using fuzz::require;

namespace {

QByteArray tableBytes(const THighScoreList &list)
{
    return QByteArray(reinterpret_cast<const char *>(&list), HighScoreFileSize);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "the high-score file opens");
    return file.readAll();
}

bool nonIncreasing(const THighScoreList &list)
{
    return std::is_sorted(list.Scores.rbegin(), list.Scores.rend());
}

// A score enters above the first entry it is not below, the entries from there move down one
// place and the last drops out; a score below every entry changes nothing.
void checkInsertion(HighScoreTable &table, qint32 score, quint8 level)
{
    const THighScoreList before = table.list();
    const int rank = table.insert(score, level);
    const THighScoreList &after = table.list();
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
    require(table.lowest() == after.Scores.back(), "the lowest score is the tenth place's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString path = fuzz::scratchPath(QString::fromLatin1(HighScoreFileName));
    {
        QFile file(path);
        require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
                "the input is written as the high-score file");
    }

    HighScoreTable table(path, false);
    const QString error = table.read();
    require(error.isEmpty() == (bytes.size() >= HighScoreFileSize), "exactly a short file is reported");
    // The table holds the file's first bytes as they stand, in their order; a short file's
    // missing bytes read as empty entries.
    QByteArray expected = bytes.first(std::min<qsizetype>(bytes.size(), HighScoreFileSize));
    expected.append(HighScoreFileSize - expected.size(), '\0');
    require(tableBytes(table.list()) == expected, "the table holds the file's first 160 bytes");

    constexpr qsizetype EntrySize = sizeof(qint32) + 1;
    for (qsizetype offset = HighScoreFileSize; offset + EntrySize <= bytes.size(); offset += EntrySize) {
        qint32 score = 0;
        std::memcpy(&score, bytes.constData() + offset, sizeof score);
        checkInsertion(table, score, quint8(bytes[offset + sizeof score]));
    }

    require(table.save().error.isEmpty(), "the table can be written");
    require(fileBytes(path) == tableBytes(table.list()), "the file written holds the table, byte for byte");
    HighScoreTable again(path, false);
    require(again.read().isEmpty() && again.list() == table.list(), "the file written reads as the same table");
    return 0;
}
