// SPDX-License-Identifier: GPL-3.0-or-later

#include "filesizelimit.h"
#include "highscorefixtures.h"
#include "highscoretable.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <optional>

#include <sys/stat.h>

using namespace tarso;
using namespace tarso::game;
using test::scoresOf;
using test::tableOf;

namespace {

QList<qint32> tenScores(QList<qint32> leading)
{
    leading.resize(HighScoreRanks);
    return leading;
}

} // namespace

class HighScoreTableTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void changesReachTheFileOnSave_data();
    void changesReachTheFileOnSave();
    void shortFileIsReportedAndKeepsWhatWasRead();
    void failedSaveNamesTheFileAndTheReason_data();
    void failedSaveNamesTheFileAndTheReason();
    void fifoInPlaceOfTheFileIsLeftAlone();

private:
    QString path() const { return directory.filePath(QStringLiteral("TarsoScore.dat")); }

    QTemporaryDir directory;
};

void HighScoreTableTest::init()
{
    QFile::remove(path());
}

void HighScoreTableTest::changesReachTheFileOnSave_data()
{
    QTest::addColumn<QList<qint32>>("stored");
    QTest::addColumn<qint32>("score"); // entered with the name "Neu"; 0 erases the table instead
    QTest::addColumn<bool>("fromCdRom");
    QTest::addColumn<int>("rank");
    QTest::addColumn<QList<qint32>>("inMemory");
    QTest::addColumn<QList<qint32>>("inFile");

    const QList<qint32> full{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    QTest::newRow("goes above an equal older score")
        << QList<qint32>{500, 300} << 300 << false << 2 << tenScores({500, 300, 300}) << tenScores({500, 300, 300});
    QTest::newRow("drops the tenth place")
        << full << 95 << false << 2 << QList<qint32>{100, 95, 90, 80, 70, 60, 50, 40, 30, 20}
        << QList<qint32>{100, 95, 90, 80, 70, 60, 50, 40, 30, 20};
    QTest::newRow("below a full table it does not enter") << full << 5 << false << 0 << full << full;
    QTest::newRow("erased") << full << 0 << false << 0 << tenScores({}) << tenScores({});
    QTest::newRow("from a CD only in memory")
        << QList<qint32>{500} << 700 << true << 1 << tenScores({700, 500}) << tenScores({500});
}

void HighScoreTableTest::changesReachTheFileOnSave()
{
    QFETCH(QList<qint32>, stored);
    QFETCH(qint32, score);
    QFETCH(bool, fromCdRom);
    QFETCH(int, rank);
    QFETCH(QList<qint32>, inMemory);
    QFETCH(QList<qint32>, inFile);
    QCOMPARE(writeHighScores(path(), tableOf(stored)), QString());

    HighScoreTable table(path(), fromCdRom);
    QCOMPARE(table.read(), QString());
    if (score == 0) {
        table.erase();
    } else {
        QCOMPARE(table.insert(score, 7), rank);
        if (rank > 0)
            table.setName(rank, QStringLiteral("Neu"));
    }
    const HighScoreSaving saving = table.save();

    QCOMPARE(saving.refusedOnCdRom, fromCdRom);
    QCOMPARE(saving.error, QString());
    QCOMPARE(scoresOf(table.list()), inMemory);
    QCOMPARE(table.lowest(), inMemory.back());
    const THighScoreList saved = readHighScores(path()).list;
    QCOMPARE(scoresOf(saved), inFile);
    if (rank > 0 && !fromCdRom) {
        QCOMPARE(saved.Names[std::size_t(rank - 1)].text(), QStringLiteral("Neu"));
        QCOMPARE(saved.LevelReached[std::size_t(rank - 1)], 7);
    }
}

void HighScoreTableTest::shortFileIsReportedAndKeepsWhatWasRead()
{
    const THighScoreList stored = tableOf({500, 300, 300, 200, 100, 90, 80, 70, 60, 50});
    QFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(&stored), 128);
    file.close();

    HighScoreTable table(path(), false);
    QVERIFY(!table.read().isEmpty());
    QCOMPARE(table.list().Names, stored.Names);
    QCOMPARE(table.list().Scores[1], 300);
    QCOMPARE(table.list().Scores[2], 0);
    QCOMPARE(table.lowest(), 0);
}

void HighScoreTableTest::failedSaveNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<qint64>("sizeLimit"); // 0: none
    QTest::addColumn<int>("reason");

    QTest::newRow("no such folder") << QStringLiteral("no such folder/TarsoScore.dat") << qint64(0) << ENOENT;
    QTest::newRow("a full disk") << QStringLiteral("TarsoScore.dat") << qint64(100) << EFBIG;
}

void HighScoreTableTest::failedSaveNamesTheFileAndTheReason()
{
    QFETCH(QString, file);
    QFETCH(qint64, sizeLimit);
    QFETCH(int, reason);
    const QString target = directory.filePath(file);
    HighScoreTable table(target, false);
    QCOMPARE(table.read(), QString());
    QCOMPARE(table.insert(10, 1), 1);

    HighScoreSaving saving;
    {
        std::optional<test::FileSizeLimit> limit;
        if (sizeLimit > 0)
            limit.emplace(rlim_t(sizeLimit));
        saving = table.save();
    }

    QVERIFY(!saving.refusedOnCdRom);
    QVERIFY2(saving.error.contains(target), qPrintable(saving.error));
    QVERIFY2(saving.error.endsWith(qt_error_string(reason)), qPrintable(saving.error));
    QVERIFY(!QFile::exists(target));
}

// Opening a FIFO for reading waits for a writer: the game would hang at start.
void HighScoreTableTest::fifoInPlaceOfTheFileIsLeftAlone()
{
    QCOMPARE(::mkfifo(QFile::encodeName(path()).constData(), 0600), 0);
    HighScoreTable table(path(), false);
    QCOMPARE(table.read(), QString());
    QCOMPARE(table.lowest(), 0);
    QCOMPARE(table.insert(10, 1), 1);

    QVERIFY(table.save().error.contains(QStringLiteral("no regular file")));
    QVERIFY(QFileInfo(path()).exists());
    QVERIFY(!QFileInfo(path()).isFile());
}

QTEST_GUILESS_MAIN(HighScoreTableTest)
#include "tst_highscoretable.moc"
