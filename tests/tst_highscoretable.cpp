// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "filesizelimit.h"
#include "highscorefixtures.h"
#include "highscoretable.h"
#include "levelfixtures.h"
#include "systemerror.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include <sys/file.h>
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

// The entries of a table as "score name", from rank 1 down to the last that is not empty.
QStringList entriesOf(const THighScoreList &list)
{
    QStringList entries;
    for (std::size_t at = 0; at < std::size_t(HighScoreRanks); ++at) {
        if (list.Scores[at] != 0 || list.Names[at].Length != 0)
            entries << QStringLiteral("%1 %2").arg(list.Scores[at]).arg(list.Names[at].text());
    }
    return entries;
}

// How many descriptors of this process hold the file `held` open: a save that waits for its lock
// holds one beside the test's own.
int descriptorsOn(const struct stat &held)
{
    const QStringList descriptors = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    return int(std::count_if(descriptors.begin(), descriptors.end(), [&held](const QString &descriptor) {
        struct stat opened {};
        return ::stat(QFile::encodeName(QStringLiteral("/proc/self/fd/") + descriptor).constData(), &opened) == 0
               && opened.st_dev == held.st_dev && opened.st_ino == held.st_ino;
    }));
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
    void twoGamesOnOneFileKeepEachOthersChanges_data();
    void twoGamesOnOneFileKeepEachOthersChanges();
    void saveWaitsForTheOtherGamesSaveAndTakesItsTable();
    void lockHeldElsewhereEndsTheSaveAndKeepsTheChange_data();
    void lockHeldElsewhereEndsTheSaveAndKeepsTheChange();
    void fileThatCannotBeReadIsNeverReplaced_data();
    void fileThatCannotBeReadIsNeverReplaced();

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

    HighScoreTable table(directory.path(), fromCdRom);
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
    const THighScoreList saved = readHighScores(test::fileBytes(path())).list;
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

    HighScoreTable table(directory.path(), false);
    QVERIFY(!table.read().isEmpty());
    QCOMPARE(table.list().Names, stored.Names);
    QCOMPARE(table.list().Scores[1], 300);
    QCOMPARE(table.list().Scores[2], 0);
    QCOMPARE(table.lowest(), 0);
}

void HighScoreTableTest::failedSaveNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<qint64>("sizeLimit"); // 0: none
    QTest::addColumn<int>("reason");

    QTest::newRow("no such folder") << QStringLiteral("no such folder") << qint64(0) << ENOENT;
    QTest::newRow("a full disk") << QString() << qint64(100) << EFBIG;
}

void HighScoreTableTest::failedSaveNamesTheFileAndTheReason()
{
    QFETCH(QString, folder);
    QFETCH(qint64, sizeLimit);
    QFETCH(int, reason);
    const QString levelFolder = directory.filePath(folder);
    const QString target = QDir(levelFolder).filePath(QStringLiteral("TarsoScore.dat"));
    HighScoreTable table(levelFolder, false);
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
    // The player knows the file by its name, wherever the game keeps it.
    QVERIFY2(saving.error.startsWith(QStringLiteral("Die Highscore-Datei TarsoScore.dat ")), qPrintable(saving.error));
    QVERIFY2(saving.error.endsWith(systemErrorText(reason)), qPrintable(saving.error));
    QVERIFY(!QFile::exists(target));
}

void HighScoreTableTest::twoGamesOnOneFileKeepEachOthersChanges_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("inFile");

    // Each step is one game's: "A 300 Anna" enters 300, names it Anna and saves; "A 300" enters
    // 300 and leaves the name field open, which "A Anna" then fills and saves; "A erase" erases
    // and saves. Both games start on a table that holds 500 for "Spieler 1".
    QTest::newRow("each game's entry stays")
        << QStringList{"A 300 Anna", "B 200 Ben"} << QStringList{"500 Spieler 1", "300 Anna", "200 Ben"};
    QTest::newRow("an entry saved while the other game's name is typed")
        << QStringList{"A 300", "B 400 Ben", "A Anna"} << QStringList{"500 Spieler 1", "400 Ben", "300 Anna"};
    QTest::newRow("an entry after the other game's erase")
        << QStringList{"A erase", "B 200 Ben"} << QStringList{"200 Ben"};
    QTest::newRow("an erase after the other game's entry") << QStringList{"A 300 Anna", "B erase"} << QStringList{};
    QTest::newRow("an erase while the other game's name is typed")
        << QStringList{"A 300", "B erase", "A Anna"} << QStringList{"300 Anna"};
    QTest::newRow("each game enters many")
        << QStringList{"A 300 Anna", "B 200 Ben", "A 250 Alma", "B 100 Bert"}
        << QStringList{"500 Spieler 1", "300 Anna", "250 Alma", "200 Ben", "100 Bert"};
}

// Two games on one TarsoScore.dat, each with the table it read at its start: what one saves,
// the other's save keeps, and each shows the table as the file holds it after its own save.
void HighScoreTableTest::twoGamesOnOneFileKeepEachOthersChanges()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, inFile);
    QCOMPARE(writeHighScores(path(), tableOf({500})), QString());
    std::map<QString, HighScoreTable> games;
    std::map<QString, int> openRanks;
    for (const QString &game : {QStringLiteral("A"), QStringLiteral("B")}) {
        games.try_emplace(game, directory.path(), false);
        QCOMPARE(games.at(game).read(), QString());
    }

    for (const QString &step : steps) {
        const QStringList words = step.split(u' ');
        HighScoreTable &table = games.at(words[0]);
        bool isScore = false;
        const qint32 score = words[1].toInt(&isScore);
        if (words[1] == QStringLiteral("erase")) {
            table.erase();
        } else if (isScore) {
            openRanks[words[0]] = table.insert(score, 3);
            QVERIFY(openRanks[words[0]] > 0);
            if (words.size() < 3)
                continue;
            table.setName(openRanks[words[0]], words[2]);
        } else {
            table.setName(openRanks[words[0]], words[1]);
        }
        QCOMPARE(table.save().error, QString());
        QCOMPARE(entriesOf(table.list()), entriesOf(readHighScores(test::fileBytes(path())).list));
    }
    QCOMPARE(entriesOf(readHighScores(test::fileBytes(path())).list), inFile);
}

// While another game holds the file's lock, a save waits; that game then replaces the file with
// its own table, and the save takes that table, not the file it first found and waited on. The
// save here waits as long as it must, so that a slow machine cannot end its wait.
void HighScoreTableTest::saveWaitsForTheOtherGamesSaveAndTakesItsTable()
{
    QCOMPARE(writeHighScores(path(), tableOf({500})), QString());
    HighScoreTable table(directory.path(), false, std::chrono::minutes(10));
    QCOMPARE(table.read(), QString());
    table.setName(table.insert(300, 2), QStringLiteral("Anna"));

    QFile otherGamesLock(path());
    QVERIFY(otherGamesLock.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(otherGamesLock.handle(), LOCK_EX), 0);
    struct stat locked {};
    QCOMPARE(::fstat(otherGamesLock.handle(), &locked), 0);
    HighScoreSaving saving;
    std::thread saver([&table, &saving] { saving = table.save(); });
    const auto releaseAndWait = [&] {
        otherGamesLock.close();
        if (saver.joinable())
            saver.join();
    };
    const auto onFailure = qScopeGuard(releaseAndWait);
    // The save has opened the file it waits on; one that does not wait ends without opening it.
    QTRY_COMPARE_WITH_TIMEOUT(descriptorsOn(locked), 2, 30000);
    THighScoreList othersTable = tableOf({500});
    othersTable.Scores[1] = 400;
    othersTable.Names[1].setText(QStringLiteral("Ben"));
    QCOMPARE(writeHighScores(path(), othersTable), QString());
    releaseAndWait();

    QCOMPARE(saving.error, QString());
    const QStringList expected{"500 Spieler 1", "400 Ben", "300 Anna"};
    QCOMPARE(entriesOf(readHighScores(test::fileBytes(path())).list), expected);
    QCOMPARE(entriesOf(table.list()), expected);
}

void HighScoreTableTest::lockHeldElsewhereEndsTheSaveAndKeepsTheChange_data()
{
    QTest::addColumn<qint32>("score"); // entered with the name "Neu"; 0 erases the table instead
    QTest::addColumn<QStringList>("saved");

    QTest::newRow("a new entry") << 300 << QStringList{"500 Spieler 1", "300 Neu"};
    QTest::newRow("an erase") << 0 << QStringList{};
}

// Another program that holds the file's lock without end (a backup tool, a stuck game) must not
// freeze the window whose save waits for it: after a while the save gives up, says so, and keeps
// the change for a later save, as a failed save does. Should the save not give up, the test
// lets go of the lock after far longer, and fails.
void HighScoreTableTest::lockHeldElsewhereEndsTheSaveAndKeepsTheChange()
{
    QFETCH(qint32, score);
    QFETCH(QStringList, saved);
    const THighScoreList stored = tableOf({500});
    QCOMPARE(writeHighScores(path(), stored), QString());
    HighScoreTable table(directory.path(), false);
    QCOMPARE(table.read(), QString());
    if (score == 0)
        table.erase();
    else
        table.setName(table.insert(score, 2), QStringLiteral("Neu"));

    QFile outsideLock(path());
    QVERIFY(outsideLock.open(QIODevice::ReadOnly));
    QCOMPARE(::flock(outsideLock.handle(), LOCK_EX), 0);
    std::atomic<bool> ended = false;
    HighScoreSaving saving;
    std::thread saver([&] {
        saving = table.save();
        ended = true;
    });
    const auto releaseAndWait = [&] {
        outsideLock.close();
        if (saver.joinable())
            saver.join();
    };
    const auto onFailure = qScopeGuard(releaseAndWait);
    QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
    releaseAndWait();

    QVERIFY2(saving.error.startsWith(QStringLiteral("Die Highscore-Datei TarsoScore.dat wird gerade von einem "
                                                    "anderen Programm gesperrt")),
             qPrintable(saving.error));
    QCOMPARE(test::fileBytes(path()), highScoreBytes(stored).toByteArray());
    QCOMPARE(entriesOf(table.list()), saved);
    // Once the lock is free, the next save takes the change.
    QCOMPARE(table.save().error, QString());
    QCOMPARE(entriesOf(readHighScores(test::fileBytes(path())).list), saved);
}

void HighScoreTableTest::fileThatCannotBeReadIsNeverReplaced_data()
{
    QTest::addColumn<QString>("inPlace");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no right to read it") << QStringLiteral("write-only file") << systemErrorText(EACCES);
    QTest::newRow("a folder") << QStringLiteral("folder") << QStringLiteral("keine gewöhnliche Datei");
    // Opening a FIFO for reading waits for a writer: the game would hang.
    QTest::newRow("a FIFO") << QStringLiteral("FIFO") << QStringLiteral("keine gewöhnliche Datei");
}

// A table file that is there but cannot be read is taken for an empty table at start, silently;
// a save would put one entry in the place of ten. It refuses, names the file and the reason, and
// keeps the entry in memory. A test run as root reads any file, so the game runs in a child of
// the test that is an ordinary user.
void HighScoreTableTest::fileThatCannotBeReadIsNeverReplaced()
{
    QFETCH(QString, inPlace);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    test::handToChildren(folder.path());
    const QString target = folder.filePath(QStringLiteral("TarsoScore.dat"));
    const THighScoreList stored = tableOf({500, 400, 300, 200, 100, 90, 80, 70, 60, 50});

    const test::ChildRun run = test::runInChild(test::dropRootRights, [&] {
        const QByteArray native = QFile::encodeName(target);
        if (inPlace == QStringLiteral("write-only file")) {
            test::writeFileBytes(target, highScoreBytes(stored).toByteArray());
            ::chmod(native.constData(), 0200);
        } else if (inPlace == QStringLiteral("folder")) {
            QDir().mkdir(target);
        } else {
            ::mkfifo(native.constData(), 0600);
        }
        HighScoreTable table(folder.path(), false);
        const QString readError = table.read();
        table.setName(table.insert(700, 4), QStringLiteral("Neu"));
        const HighScoreSaving saving = table.save();
        QByteArray result;
        QDataStream out(&result, QIODevice::WriteOnly);
        out << readError << saving.error << entriesOf(table.list());
        return result;
    });
    if (!run.skipReason.isEmpty())
        QSKIP(qPrintable(run.skipReason));
    QCOMPARE(run.failure, QString());
    QString readError;
    QString saveError;
    QStringList inMemory;
    QDataStream in(run.result);
    in >> readError >> saveError >> inMemory;

    QCOMPARE(readError, QString());
    QVERIFY2(saveError.startsWith(QStringLiteral("Die Highscore-Datei TarsoScore.dat ")), qPrintable(saveError));
    QVERIFY2(saveError.contains(reason), qPrintable(saveError));
    QCOMPARE(inMemory, QStringList{QStringLiteral("700 Neu")});
    if (inPlace == QStringLiteral("write-only file"))
        QCOMPARE(test::fileBytes(target), highScoreBytes(stored).toByteArray());
    else
        QCOMPARE(QFileInfo(target).isDir(), inPlace == QStringLiteral("folder"));
    QVERIFY(!QFileInfo(target).isFile() || inPlace == QStringLiteral("write-only file"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("TarsoScore.dat")});
}

QTEST_GUILESS_MAIN(HighScoreTableTest)
#include "tst_highscoretable.moc"
