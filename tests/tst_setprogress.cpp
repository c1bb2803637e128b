// SPDX-License-Identifier: GPL-3.0-or-later

#include "filepath.h"
#include "levelchecksum.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "setprogress.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>

using namespace tarso;

namespace {

// A game's course as a script: "start 7" (a new game, at a password's level, say),
// "complete 1 120" (level 1 completed with 120 points earned in it), "lose 3 40".
void play(SetProgress &progress, const QString &script)
{
    // Empty parts are skipped, so an empty script plays no step and the space after a semicolon
    // adds no word: "complete 1 120; lose 2 5" gives complete, 1, 120 and then lose, 2, 5.
    for (const QString &step : script.split(u';', Qt::SkipEmptyParts)) {
        const QStringList words = step.split(u' ', Qt::SkipEmptyParts);
        // value() gives an empty string beyond the last word, which toInt() turns into 0, so
        // "start 7" needs no points.
        const int level = words.value(1).toInt();
        const qint32 points = words.value(2).toInt();
        if (words[0] == u"start")
            progress.gameStarted(level);
        else if (words[0] == u"complete")
            progress.levelCompleted(level, points);
        else if (words[0] == u"lose")
            progress.gameLost(level, points);
        else
            qFatal("no such step in the script: %s", qPrintable(step));
    }
}

// The reached levels as "level:best", in order.
QString shown(const SetProgress &progress, int lastLevel)
{
    QStringList levels;
    for (const LevelProgress &level : progress.reachedLevels(lastLevel))
        levels << QStringLiteral("%1:%2").arg(level.level).arg(level.bestScore);
    return levels.join(u' ');
}

} // namespace

// Drives SetProgress through its file: a test loads, plays a script, saves, and loads again to see
// that the file holds what memory held. init() runs before each test and each data row, so no
// progress carries over.
class SetProgressTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void whatIsReachedStaysAndABestScoreOnlyRises_data();
    void whatIsReachedStaysAndABestScoreOnlyRises();
    void aDamagedProgressFileGivesNoProgressAndANote_data();
    void aDamagedProgressFileGivesNoProgressAndANote();
    void twoGamesOnOneSetKeepWhatEachReached();

private:
    FilePath dataFolder() const { return FilePath(QDir(home->path()).filePath(QStringLiteral("tarso"))); }
    // The same folder and checksum lead to the same file, which is how a second load() reads back
    // what save() wrote.
    SetProgressLoading load() const { return SetProgress::load(dataFolder(), checksum); }

    std::unique_ptr<QTemporaryDir> home;
    const QByteArray checksum = levelFileChecksum(levelBytes(test::distinctLevels(10)));
};

void SetProgressTest::init()
{
    // Assigning the new directory destroys the previous one, which takes the files of the test
    // before with it.
    home = std::make_unique<QTemporaryDir>();
    QVERIFY(home->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(home->path()));
}

void SetProgressTest::whatIsReachedStaysAndABestScoreOnlyRises_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("lastLevel");
    QTest::addColumn<QString>("reached");
    QTest::addColumn<int>("highest");

    QTest::newRow("a new set: level 1 alone") << "" << 10 << "1:0" << 1;
    QTest::newRow("a password counts as reached") << "start 7" << 10 << "1:0 7:0" << 7;
    QTest::newRow("completing a level reaches the next") << "start 1; complete 1 120" << 10 << "1:120 2:0" << 2;
    QTest::newRow("a lost game keeps what was reached")
        << "start 1; complete 1 120; complete 2 80; lose 3 40" << 10 << "1:120 2:80 3:40" << 3;
    // Levels 3 to 5 stay out of the list: reaching 6 by a password leaves a gap rather than
    // filling in the levels before it.
    QTest::newRow("a lost game at a password's level keeps the levels before")
        << "start 1; complete 1 10; start 6; lose 6 0" << 10 << "1:10 2:0 6:0" << 6;
    // Level 1 gets 300, 100 and 200 in turn and keeps the greatest; a lost game's points compete
    // for it as well.
    QTest::newRow("a best score only rises")
        << "complete 1 300; complete 1 100; lose 1 200" << 10 << "1:300 2:0" << 2;
    QTest::newRow("a worse game in a later level keeps its best")
        << "complete 4 90; lose 4 20" << 10 << "1:0 4:90 5:0" << 5;
    QTest::newRow("the last level completed reaches none beyond")
        << "start 100; complete 100 5" << 100 << "1:0 100:5" << 100;
    // levelCompleted() is not told how long the set is, so the cut at level 9 comes from the
    // argument to reachedLevels().
    QTest::newRow("levels beyond the set are not listed") << "start 9; complete 9 1" << 9 << "1:0 9:1" << 9;
    // Levels run from 1 to 100: 0 and 101 lie just outside and leave no trace.
    QTest::newRow("no level outside the table") << "start 0; start 101; complete 0 5" << 100 << "1:0" << 1;
}

void SetProgressTest::whatIsReachedStaysAndABestScoreOnlyRises()
{
    QFETCH(QString, script);
    QFETCH(int, lastLevel);
    QFETCH(QString, reached);
    QFETCH(int, highest);
    SetProgress progress = load().progress;

    play(progress, script);

    QCOMPARE(shown(progress, lastLevel), reached);
    QCOMPARE(progress.highestReached(lastLevel), highest);
    QCOMPARE(progress.save(), QString());
    const SetProgressLoading again = load();
    QCOMPARE(again.note, QString());
    QCOMPARE(shown(again.progress, lastLevel), reached);
}

void SetProgressTest::aDamagedProgressFileGivesNoProgressAndANote_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("note");

    const QString damaged = QStringLiteral("ist beschädigt; er wird nicht verwendet");
    // The length is given since the bytes are not text: three escaped ones and the seven letters
    // of "garbage".
    QTest::newRow("random bytes") << QByteArray("\x01\xff\x7fgarbage", 10) << damaged;
    QTest::newRow("an empty file") << QByteArray() << damaged;
    QTest::newRow("another header") << QByteArray("tarso-progress 2\nlevel 2 best 5\n") << damaged;
    QTest::newRow("a level beyond the table") << QByteArray("tarso-progress 1\nlevel 101 best 5\n") << damaged;
    QTest::newRow("a negative score") << QByteArray("tarso-progress 1\nlevel 2 best -5\n") << damaged;
    // The line for level 2 is whole, yet its score is not kept either: one bad line discards the
    // file's whole contents.
    QTest::newRow("a line cut short") << QByteArray("tarso-progress 1\nlevel 2 best 5\nlevel 3 be") << damaged;
    QTest::newRow("a huge file") << "tarso-progress 1\n" + QByteArray(70000, '\n') << damaged;
    // FIFO and FOLDER are markers the test turns into the real thing. Opening a FIFO for reading
    // normally blocks until a writer comes, which would hang the test.
    QTest::newRow("a FIFO, never waited on") << QByteArray("FIFO") << "nicht lesen";
    QTest::newRow("a folder") << QByteArray("FOLDER") << "nicht lesen";
}

void SetProgressTest::aDamagedProgressFileGivesNoProgressAndANote()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, note);
    // The path is asked of a loaded progress, so the test holds no copy of how the file name is
    // made.
    const QString file = load().progress.file().text();
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    if (contents == "FIFO")
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    else if (contents == "FOLDER")
        QVERIFY(QDir().mkpath(file));
    else
        test::writeFileBytes(file, contents);

    SetProgressLoading loading = load();

    QVERIFY2(loading.note.contains(note), qPrintable(loading.note));
    QVERIFY(loading.note.contains(file));
    QCOMPARE(shown(loading.progress, 10), QStringLiteral("1:0"));
    // A damaged file gives way to the progress the game makes on it.
    if (QFileInfo(file).isFile()) {
        // A FIFO or a folder in the file's place is left out here; saving over the damaged file
        // must succeed and leave nothing of its old contents.
        play(loading.progress, QStringLiteral("complete 1 7"));
        QCOMPARE(loading.progress.save(), QString());
        QCOMPARE(shown(load().progress, 10), QStringLiteral("1:7 2:0"));
    }
}

void SetProgressTest::twoGamesOnOneSetKeepWhatEachReached()
{
    // Both load before either saves, so neither knows of the other's game. The second save must
    // therefore merge with the file instead of replacing it.
    SetProgress first = load().progress;
    SetProgress second = load().progress;
    play(first, QStringLiteral("complete 1 50; complete 2 10"));
    play(second, QStringLiteral("start 8; lose 8 30; complete 1 20"));

    QCOMPARE(first.save(), QString());
    QCOMPARE(second.save(), QString());

    // The greater score wins per level: level 1 has 50 against 20, level 2 has 10 against 0. Level
    // 3 comes from the first game alone, level 8 from the second.
    QCOMPARE(shown(load().progress, 10), QStringLiteral("1:50 2:10 3:0 8:30"));
}

QTEST_GUILESS_MAIN(SetProgressTest)
#include "tst_setprogress.moc"
