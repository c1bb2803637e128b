// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfixtures.h"
#include "programrun.h"
#include "systemerror.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using namespace tarso;

// The game program started from its command line, off screen, in a folder of its own with the
// stock level file: what it refuses before its window appears, and what it survives.
class GameCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void replayThatCannotBeWatchedIsRefusedAtOnce_data();
    void replayThatCannotBeWatchedIsRefusedAtOnce();
    void helpNamesTheDailyLevel();
    void writeBeyondTheFileSizeLimitLeavesTheGameRunning_data();
    void writeBeyondTheFileSizeLimitLeavesTheGameRunning();

private:
    QTemporaryDir folder;
};

void GameCommandLineTest::initTestCase()
{
    QVERIFY(folder.isValid());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QVERIFY(QFile::copy(QStringLiteral(TARSO_STOCK_LEVEL_FILE), folder.filePath(QStringLiteral("Tarso.dat"))));
    QVERIFY(QDir::setCurrent(folder.path()));
    QCOMPARE(::mkfifo("fifo.replay", 0600), 0);
    QVERIFY(QDir().mkdir(QStringLiteral("folder.replay")));
}

void GameCommandLineTest::replayThatCannotBeWatchedIsRefusedAtOnce_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says"); // the start of the game's line on standard error

    const auto replayOf = [](const char *file) { return QStringList{QStringLiteral("--replay"), QLatin1String(file)}; };
    // Opened as it was, a FIFO held the game for ever, waiting for a writer, and a device kept
    // it reading without end.
    QTest::newRow("a FIFO") << replayOf("fifo.replay")
                            << QStringLiteral("Tarso: fifo.replay: Die Wiederholung kann nicht gelesen werden: it is no regular file");
    QTest::newRow("a device") << replayOf("/dev/zero")
                              << QStringLiteral("Tarso: /dev/zero: Die Wiederholung kann nicht gelesen werden: it is no regular file");
    QTest::newRow("a folder") << replayOf("folder.replay")
                              << QStringLiteral("Tarso: folder.replay: Die Wiederholung kann nicht gelesen werden: it is no regular file");
    QTest::newRow("a missing file") << replayOf("missing.replay")
                                    << QStringLiteral("Tarso: missing.replay: Die Wiederholung kann nicht gelesen werden: %1")
                                           .arg(systemErrorText(ENOENT));
    // A regular file whose every read fails: the reader took the failure for the file's end.
    QTest::newRow("a read error") << replayOf("/proc/self/mem")
                                  << QStringLiteral("Tarso: /proc/self/mem: Die Wiederholung kann nicht gelesen werden: ");
    // The replay names its own start level and seed: a level chosen beside it would play its
    // events on another board.
    QTest::newRow("a level beside the replay")
        << QStringList{QStringLiteral("--replay"), QStringLiteral("fifo.replay"), QStringLiteral("--level"),
                       QStringLiteral("3")}
        << QStringLiteral("Tarso: --replay und --level schließen einander aus");
    // The level of the day is a game of its own: of no chosen level, no replay, no test.
    for (const char *other : {"--level", "--replay", "--test-game"}) {
        QStringList arguments{QStringLiteral("--daily"), QLatin1String(other)};
        if (arguments.last() != u"--test-game")
            arguments.append(QStringLiteral("3"));
        QTest::addRow("--daily beside %s", other)
            << arguments << QStringLiteral("Tarso: --daily schließt --replay, --level und --test-game aus");
    }
}

void GameCommandLineTest::helpNamesTheDailyLevel()
{
    const test::ProgramRun run =
        test::runProgram(QStringLiteral(TARSO_GAME_PROGRAM), QStringList{QStringLiteral("--help")}, {}, 60000);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(QStringLiteral("--daily")), qPrintable(run.out));
}

// A command-line fault ends the game with exit code 2 and its reason on standard error, before
// its window appears; a game that waited or read on would run into the time limit.
void GameCommandLineTest::replayThatCannotBeWatchedIsRefusedAtOnce()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);

    const test::ProgramRun run =
        test::runProgram(QStringLiteral(TARSO_GAME_PROGRAM), QStringList{QStringLiteral("--mute")} + arguments, {}, 60000);

    QCOMPARE(run.exitCode, 2);
    // Qt may say something of its own first, as where there is no XDG_RUNTIME_DIR.
    const QStringList lines = run.err.split(u'\n');
    QVERIFY2(std::any_of(lines.begin(), lines.end(), [&says](const QString &line) { return line.startsWith(says); }),
             qPrintable(run.err));
}

void GameCommandLineTest::writeBeyondTheFileSizeLimitLeavesTheGameRunning_data()
{
    QTest::addColumn<QString>("option");

    QTest::newRow("version") << QStringLiteral("--version");
    QTest::newRow("help") << QStringLiteral("--help");
}

// Under a file-size limit (ulimit -f) a write beyond it raises SIGXFSZ, which ends a program at
// once unless it is ignored; ignored, the write fails with EFBIG as on a full disk, and a long
// game, whose replay grows with it, goes on. The game ignores it from its first line: its answer
// to --version, written to a file under a limit of 0 bytes, is a write beyond the limit. The
// game gets the signal's default, as a shell gives it.
void GameCommandLineTest::writeBeyondTheFileSizeLimitLeavesTheGameRunning()
{
    QFETCH(QString, option);

    QProcess game;
    game.setStandardOutputFile(folder.filePath(QStringLiteral("answer.txt")));
    game.setChildProcessModifier([] {
        std::signal(SIGXFSZ, SIG_DFL);
        const rlimit nothing{0, 0};
        setrlimit(RLIMIT_FSIZE, &nothing);
    });
    game.start(QStringLiteral(TARSO_GAME_PROGRAM), {option});
    QVERIFY(game.waitForFinished(60000));

    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    QCOMPARE(game.exitCode(), 0);
    QCOMPARE(test::fileBytes(folder.filePath(QStringLiteral("answer.txt"))), QByteArray());
}

QTEST_GUILESS_MAIN(GameCommandLineTest)
#include "tst_gamecommandline.moc"
