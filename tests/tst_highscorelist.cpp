// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"
#include "highscorefixtures.h"
#include "highscorelist.h"
#include "levelfixtures.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarso;
using namespace tarso::game;
using test::scoresOf;
using test::tableOf;

namespace {

// Exercises a ten-rank high score table from insertion through its 160-byte file form to the
// encoding of player names. Tables built from plain score lists go through insertScore, or through
// readHighScores and writeHighScores, and the results are compared as scores or as raw bytes. Qt
// Test calls each slot ending in _data first, then runs the slot it is named after once per row.
// File tests share one temporary directory but use different file names, so they don't depend on
// their order.
QByteArray bytesOf(const THighScoreList &list)
{
    // This constructor copies the bytes, so the result stays valid after the list changes or goes
    // away.
    return QByteArray(reinterpret_cast<const char *>(&list), HighScoreFileSize);
}

} // namespace

class HighScoreListTest : public QObject {
    Q_OBJECT

private slots:
    void newScoreGoesAboveEqualOlderScores_data();
    void newScoreGoesAboveEqualOlderScores();
    void fileIsOneRecordOfTheTable_data();
    void fileIsOneRecordOfTheTable();
    void longerFileIsWrittenBackAsExactly160Bytes();
    void nameBytesBeyondItsLengthAreIgnored();
    void failedWriteLeavesTheOldFile();
    void namesAreWindows1252();

private:
    QTemporaryDir directory;
};

void HighScoreListTest::newScoreGoesAboveEqualOlderScores_data()
{
    QTest::addColumn<QList<qint32>>("table");
    QTest::addColumn<qint32>("score");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QList<qint32>>("after");

    const QList<qint32> full{500, 300, 300, 200, 100, 90, 80, 70, 60, 50};
    QTest::newRow("empty table") << QList<qint32>{} << 120 << 1 << QList<qint32>{120, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("tie goes above both older 300s")
        << full << 300 << 2 << QList<qint32>{500, 300, 300, 300, 200, 100, 90, 80, 70, 60};
    QTest::newRow("beating only rank 10 replaces it")
        << full << 55 << 10 << QList<qint32>{500, 300, 300, 200, 100, 90, 80, 70, 60, 55};
    // The scores look the same before and after, so only the returned rank and the emptied name
    // show that the old 50 was replaced.
    QTest::newRow("equal to rank 10 still ranks above it")
        << full << 50 << 10 << QList<qint32>{500, 300, 300, 200, 100, 90, 80, 70, 60, 50};
    // Rank 0 means the score did not make the table, which must stay unchanged.
    QTest::newRow("below every entry") << full << 49 << 0 << full;
    // Read as unsigned, -1 would be 4294967295 and take rank 1; signed, it lands below 0 and above
    // the first -5.
    QTest::newRow("negative scores compare signed") << QList<qint32>{10, 0, -5, -5, -5, -5, -5, -5, -5, -5} << -1 << 3
                                                    << QList<qint32>{10, 0, -1, -5, -5, -5, -5, -5, -5, -5};
}

void HighScoreListTest::newScoreGoesAboveEqualOlderScores()
{
    QFETCH(QList<qint32>, table);
    QFETCH(qint32, score);
    QFETCH(int, rank);
    QFETCH(QList<qint32>, after);

    THighScoreList list = tableOf(table);
    // insertScore changes the list in place, so the shift check needs this copy.
    const THighScoreList before = list;
    QCOMPARE(insertScore(list, score, 7), rank);
    QCOMPARE(scoresOf(list), after);
    if (rank == 0)
        return;
    QCOMPARE(list.Names[std::size_t(rank - 1)].Length, 0);
    QCOMPARE(list.LevelReached[std::size_t(rank - 1)], 7);
    // The entries below moved down one rank, whole.
    for (int r = rank + 1; r <= HighScoreRanks; ++r) {
        // With rank 2, the entry now at index 2 must equal the one formerly at index 1.
        QCOMPARE(list.Names[std::size_t(r - 1)], before.Names[std::size_t(r - 2)]);
        QCOMPARE(list.LevelReached[std::size_t(r - 1)], before.LevelReached[std::size_t(r - 2)]);
    }
}

void HighScoreListTest::fileIsOneRecordOfTheTable_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<int>("scoresRead");

    QTest::newRow("whole table") << 160 << false << 10;
    // The scores fill the last 40 bytes, from offset 120, so 128 bytes hold two 4-byte scores.
    QTest::newRow("short file keeps what was read") << 128 << true << 2;
    QTest::newRow("empty file") << 0 << true << 0;
    QTest::newRow("longer file is read up to the table") << 200 << false << 10;
}

void HighScoreListTest::fileIsOneRecordOfTheTable()
{
    QFETCH(int, size);
    QFETCH(bool, failed);
    QFETCH(int, scoresRead);

    const THighScoreList stored = tableOf({900, 800, 700, 600, 500, 400, 300, 200, 100, 50});
    // The record plus 40 filler bytes gives 200, the largest size in the rows; left() cuts it to
    // each case.
    const HighScoreReading reading = readHighScores((bytesOf(stored) + QByteArray(40, 'x')).left(size));

    QCOMPARE(!reading.error.isEmpty(), failed);
    // Scores the file did not reach must read as 0, even when an error is reported.
    for (int r = 0; r < HighScoreRanks; ++r)
        QCOMPARE(reading.list.Scores[std::size_t(r)], r < scoresRead ? stored.Scores[std::size_t(r)] : 0);
    // Names lie wholly within the first 120 bytes, so shorter input can't be expected to restore
    // them.
    if (size >= 120)
        QCOMPARE(reading.list.Names, stored.Names);
}

void HighScoreListTest::longerFileIsWrittenBackAsExactly160Bytes()
{
    const QString path = directory.filePath(QStringLiteral("long.dat"));
    const THighScoreList stored = tableOf({300, 200});
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytesOf(stored) + QByteArray(500, 'x'));
    file.close();

    // An empty string from writeHighScores means success.
    QCOMPARE(writeHighScores(path, readHighScores(test::fileBytes(path)).list), QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytesOf(stored));
}

void HighScoreListTest::nameBytesBeyondItsLengthAreIgnored()
{
    THighScoreList list;
    list.Names[0].setText(QStringLiteral("KATHARINA"));
    list.Names[0].setText(QStringLiteral("KAI"));
    QCOMPARE(list.Names[0].text(), QStringLiteral("KAI"));
    QCOMPARE(list.Names[0].Chars[3], quint8('H')); // the old letters stay behind the length
}

void HighScoreListTest::failedWriteLeavesTheOldFile()
{
    const QString path = directory.filePath(QStringLiteral("kept.dat"));
    const THighScoreList old = tableOf({1000, 900});
    QCOMPARE(writeHighScores(path, old), QString());

    QString error;
    {
        // The limit is below the 160 bytes needed, so the write fails; the block ends its scope
        // before the old file is checked.
        const test::FileSizeLimit limit(100);
        error = writeHighScores(path, tableOf({5}));
    }
    QVERIFY2(error.startsWith(QStringLiteral("Die Highscore-Datei kept.dat ")), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytesOf(old));
}

void HighScoreListTest::namesAreWindows1252()
{
    ShortString10 name;
    name.setText(QStringLiteral(u"Jürgen€"));
    // In Windows-1252 ü is the byte FC and € is 80.
    QCOMPARE(name.significant(), QByteArray("J\xFCrgen\x80"));
    name.setText(QStringLiteral(u"Łukasz"));
    QCOMPARE(name.text(), QStringLiteral("?ukasz"));
    // The emoji takes two UTF-16 units but must become a single question mark.
    name.setText(QStringLiteral(u"🐛Ada"));
    QCOMPARE(name.text(), QStringLiteral("?Ada"));
    // Twelve letters are cut to the ten that fit.
    name.setText(QStringLiteral("ABCDEFGHIJKL"));
    QCOMPARE(name.text(), QStringLiteral("ABCDEFGHIJ"));
}

QTEST_GUILESS_MAIN(HighScoreListTest)
#include "tst_highscorelist.moc"
