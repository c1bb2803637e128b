// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfile.h"
#include "levelfixtures.h"
#include "replay.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include "programrun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace tarso;

namespace {

// Runs the levels tool as a program of its own and checks what its `replay` command prints and how
// it exits. A replay is built as text, a header with the level file's checksum, start level and
// seed followed by event lines, and reaches the tool as a temporary file or on standard input. The
// stock routes also run through `play`, and both commands must end in the same state. The other
// two tests are tables, one of replays that exit with 0 and one of refusals that exit with 2;
// their placeholders become real paths just before the run.
const QString StockFile = QStringLiteral(TARSO_STOCK_LEVEL_FILE);

// Sets how many rows the route test gets and which level counts as the last, where the game is
// over instead of moving on.
constexpr int StockLevelCount = 40;

using Run = test::ProgramRun;

// The first of `arguments` is the tool's command, `replay` or `play`. `input` becomes its standard
// input, which matters to `play` and wherever an argument is "-".
Run runTool(const QStringList &arguments, const QByteArray &input = QByteArray())
{
    return test::runProgram(QStringLiteral(TARSO_LEVELS_TOOL), arguments, input);
}

QByteArray routeOf(int level)
{
    // The number is padded with zeros to two digits, so level 7 is read from level07.route and
    // level 12 from level12.route.
    return test::fileBytes(QDir(QStringLiteral(TARSO_LEVEL_SOURCES))
                               .filePath(QStringLiteral("level%1.route").arg(level, 2, 10, QChar(u'0'))));
}

// A replay of `events` from `level` with seed 1 and no options, on the level file of `levelFile`.
QByteArray replayOn(const QByteArray &levelFile, int level, const QByteArray &events)
{
    return "tarso-replay 1\nlevels " + replay::levelFileChecksum(levelFile) + "\nstart " + QByteArray::number(level)
           + "\nseed 1\noptions none\n" + events;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row that the slot of the same name with
// _data adds. Those slots must therefore keep their names in step.
class ReplayCommandTest : public QObject {
    Q_OBJECT

private slots:
    void stockRouteReplaysToTheLevelItCompletes_data();
    void stockRouteReplaysToTheLevelItCompletes();
    void replayPrintsWhereTheGameEnded_data();
    void replayPrintsWhereTheGameEnded();
    void replayThatCannotBePlayedFailsWithItsReason_data();
    void replayThatCannotBePlayedFailsWithItsReason();

private:
    // Lives as long as the test object, so a file that a _data slot writes here is still there
    // when its rows run.
    QTemporaryDir directory;
};

void ReplayCommandTest::stockRouteReplaysToTheLevelItCompletes_data()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= StockLevelCount; ++level)
        QTest::addRow("level %d", level) << level;
}

// Each route, made into a replay of the stock file from its level with seed 1, completes its
// level: the next one is reached, or after the last the game is over; and it ends where `play`
// ends on the same events.
void ReplayCommandTest::stockRouteReplaysToTheLevelItCompletes()
{
    QFETCH(int, level);
    const QByteArray route = routeOf(level);
    // A route without events stops the row here, rather than further down as a wrong end level.
    QVERIFY(!route.isEmpty());
    const QString replayFile = directory.filePath(QStringLiteral("level%1.replay").arg(level));
    test::writeFileBytes(replayFile, replayOn(test::fileBytes(StockFile), level, route));

    const Run replayed = runTool({QStringLiteral("replay"), StockFile, replayFile});
    // `play` takes the level and seed as arguments and the events from standard input. The seed
    // must be the 1 that replayOn() writes into the header, or the two games could differ.
    const Run played = runTool(
        {QStringLiteral("play"), StockFile, QString::number(level), QStringLiteral("--seed"), QStringLiteral("1")},
        route);

    // The error text is compared before the exit code, because a failed QCOMPARE ends the test:
    // that way the tool's own reason is what a failure shows.
    QCOMPARE(replayed.err, QString());
    QCOMPARE(replayed.exitCode, 0);
    // The groups are level, score, lives and state. "paused" is not accepted here, since a
    // completed route leaves the game playing or over.
    const QRegularExpression endLine(QStringLiteral("^level (\\d+) score (\\d+) lives (\\d+) (playing|over)\n$"));
    const QRegularExpressionMatch end = endLine.match(replayed.out);
    QVERIFY2(end.hasMatch(), qPrintable(replayed.out));
    // Level 7 must end at min(8, 40) = 8 and still be playing. Level 40 has no next level, so it
    // ends at min(41, 40) = 40 and is over.
    QCOMPARE(end.captured(1).toInt(), std::min(level + 1, StockLevelCount));
    QCOMPARE(end.captured(4), level < StockLevelCount ? QStringLiteral("playing") : QStringLiteral("over"));
    // A game starts with 3 lives, as the row "no event yet" shows, so a route may not end with
    // fewer than it began with.
    QVERIFY(end.captured(3).toInt() >= 3);

    QCOMPARE(played.exitCode, 0);
    QStringList lines = played.out.split(u'\n', Qt::SkipEmptyParts);
    // Guards the index below, which would be negative with fewer than two lines.
    QVERIFY(lines.size() >= 2);
    // The state compared is the JSON object on the last line but one of what `play` prints, empty
    // lines not counted.
    const QJsonObject last = QJsonDocument::fromJson(lines[lines.size() - 2].toUtf8()).object();
    QCOMPARE(end.captured(1).toInt(), last[QStringLiteral("level")].toInt());
    QCOMPARE(end.captured(2).toInt(), last[QStringLiteral("score")].toInt());
    QCOMPARE(end.captured(3).toInt(), last[QStringLiteral("lives")].toInt());
    QCOMPARE(end.captured(4), last[QStringLiteral("state")].toString());
}

void ReplayCommandTest::replayPrintsWhereTheGameEnded_data()
{
    QTest::addColumn<QStringList>("arguments"); // REPLAYFILE stands for the replay's file
    QTest::addColumn<QByteArray>("replay");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QByteArray stock = test::fileBytes(StockFile);
    const QString replayFile = QStringLiteral("REPLAYFILE");
    // The events are empty, so the replay ends with its header and the result is the untouched
    // start of level 3.
    QTest::newRow("no event yet") << QStringList{StockFile, replayFile} << replayOn(stock, 3, "") << QByteArray()
                                  << QStringLiteral("level 3 score 0 lives 3 playing\n") << QString();
    // The tick after the pause must not set the game going again: it still ends as paused.
    QTest::newRow("paused") << QStringList{StockFile, replayFile} << replayOn(stock, 1, "tick\npause\ntick\n")
                            << QByteArray() << QStringLiteral("level 1 score 0 lives 3 paused\n") << QString();
    // "-" makes the tool read the replay from standard input. The replay's file is still written,
    // empty, but no argument names it.
    QTest::newRow("the replay from standard input")
        << QStringList{StockFile, QStringLiteral("-")} << QByteArray() << replayOn(stock, 2, "tick\nkey 38\n")
        << QStringLiteral("level 2 score 0 lives 3 playing\n") << QString();
    QTest::newRow("the level file from standard input")
        << QStringList{QStringLiteral("-"), replayFile} << replayOn(stock, 2, "tick\n") << stock
        << QStringLiteral("level 2 score 0 lives 3 playing\n") << QString();
    // "pau" has no line end, so it is dropped and just the tick is played. That earns a message on
    // the error output, yet the run still succeeds with exit code 0.
    QTest::newRow("a game cut off within its last line")
        << QStringList{StockFile, replayFile} << replayOn(stock, 1, "tick\npau") << QByteArray()
        << QStringLiteral("level 1 score 0 lives 3 playing\n")
        << QStringLiteral("tarso-levels: REPLAYFILE: its last line has no line end and was left out, as of a game cut "
                          "off\n");
}

void ReplayCommandTest::replayPrintsWhereTheGameEnded()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, replay);
    QFETCH(QByteArray, input);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const QString replayFile = directory.filePath(QStringLiteral("game.replay"));
    test::writeFileBytes(replayFile, replay);
    arguments.replaceInStrings(QStringLiteral("REPLAYFILE"), replayFile);

    const Run run = runTool(QStringList{QStringLiteral("replay")} + arguments, input);

    // The message names the replay by its path, so the placeholder in the expected text is
    // replaced just as in the arguments.
    QCOMPARE(run.err, QString(err).replace(QStringLiteral("REPLAYFILE"), replayFile));
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);
}

void ReplayCommandTest::replayThatCannotBePlayedFailsWithItsReason_data()
{
    QTest::addColumn<QStringList>("arguments"); // REPLAYFILE stands for the replay's file, FIFO for a FIFO
    QTest::addColumn<QByteArray>("replay");
    QTest::addColumn<QString>("err");

    const QByteArray stock = test::fileBytes(StockFile);
    const QString replayFile = QStringLiteral("REPLAYFILE");
    // A valid level file with two levels, whose checksum differs from the stock file's. The path
    // goes into the rows as it is and needs no placeholder.
    const QString otherFile = directory.filePath(QStringLiteral("other.dat"));
    test::writeFileBytes(otherFile, levelBytes(test::titleAndTwoLevels()));
    QTest::newRow("another level file")
        << QStringList{otherFile, replayFile} << replayOn(stock, 1, "tick\n")
        << QStringLiteral(
               "tarso-levels: REPLAYFILE: the replay was recorded on another level file: it names SHA-256 %1, "
               "and this file's is %2\n")
               .arg(QString::fromLatin1(replay::levelFileChecksum(stock)),
                    QString::fromLatin1(replay::levelFileChecksum(levelBytes(test::titleAndTwoLevels()))));
    QTest::newRow("a bad line") << QStringList{StockFile, replayFile} << replayOn(stock, 1, "tick\n\njump\n")
                                << QStringLiteral(
                                       "tarso-levels: REPLAYFILE: line 8: \"jump\" is neither \"tick\", \"key "
                                       "CODE\", \"pause\" nor \"options ...\"\n");
    QTest::newRow("another version") << QStringList{StockFile, replayFile} << QByteArray("tarso-replay 7\n")
                                     << QStringLiteral(
                                            "tarso-levels: REPLAYFILE: line 1: a replay of version 7, and this "
                                            "program reads version 1 alone\n");
    // The replay carries the checksum of other.dat itself, which leaves the start level, 9 of 2,
    // as the one thing wrong.
    QTest::newRow("a start level beyond the file")
        << QStringList{otherFile, replayFile} << replayOn(levelBytes(test::titleAndTwoLevels()), 9, "")
        << QStringLiteral("tarso-levels: REPLAYFILE: level 9 is not in the level file, which holds levels 1..2\n");
    QTest::newRow("a missing replay") << QStringList{StockFile, QStringLiteral("/no/such.replay")} << QByteArray()
                                      << QStringLiteral("tarso-levels: cannot open /no/such.replay");
    QTest::newRow("a missing level file") << QStringList{QStringLiteral("/no/Tarso.dat"), replayFile} << QByteArray()
                                          << QStringLiteral("tarso-levels: cannot open /no/Tarso.dat");
    // Opening a FIFO to read normally waits for a writer, and here none comes. The tool has to
    // refuse it instead of hanging.
    QTest::newRow("a replay that is a FIFO")
        << QStringList{StockFile, QStringLiteral("FIFO")} << QByteArray() << QStringLiteral("no regular file");
    QTest::newRow("a level file that is a FIFO")
        << QStringList{QStringLiteral("FIFO"), replayFile} << QByteArray() << QStringLiteral("no regular file");
    QTest::newRow("both from standard input")
        << QStringList{QStringLiteral("-"), QStringLiteral("-")} << QByteArray()
        << QStringLiteral("tarso-levels: the level file and the replay cannot both come from standard input\n"
                          "usage: tarso-levels replay FILE REPLAY\n");
    QTest::newRow("no replay named") << QStringList{StockFile} << QByteArray()
                                     << QStringLiteral("tarso-levels: usage: tarso-levels replay FILE REPLAY\n");
    QTest::newRow("one argument more") << QStringList{StockFile, replayFile, QStringLiteral("--seed")} << QByteArray()
                                       << QStringLiteral("tarso-levels: usage: tarso-levels replay FILE REPLAY\n");
}

// Every refusal exits with 2, as a file that cannot be read does, and prints nothing else.
void ReplayCommandTest::replayThatCannotBePlayedFailsWithItsReason()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, replay);
    QFETCH(QString, err);
    // A new folder for each row, because mkfifo fails on a path that already exists.
    QTemporaryDir folder;
    const QString replayFile = folder.filePath(QStringLiteral("game.replay"));
    test::writeFileBytes(replayFile, replay);
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    arguments.replaceInStrings(QStringLiteral("REPLAYFILE"), replayFile);
    arguments.replaceInStrings(QStringLiteral("FIFO"), fifo);

    const Run run = runTool(QStringList{QStringLiteral("replay")} + arguments);

    // Looks for the expected text within the output, since some rows give just a part of the
    // message, such as "no regular file".
    QVERIFY2(run.err.contains(QString(err).replace(QStringLiteral("REPLAYFILE"), replayFile)), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 2);
}

// The test opens no window, so it runs on a QCoreApplication and needs no display.
QTEST_GUILESS_MAIN(ReplayCommandTest)
#include "tst_replaycommand.moc"
