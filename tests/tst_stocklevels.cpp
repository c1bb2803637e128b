// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "cellcodes.h"
#include "fairstart.h"
#include "levelcheck.h"
#include "levelfile.h"
#include "routeplanner.h"
#include "targetreach.h"
#include "textlevel.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <array>
#include <set>

using namespace tarso;

namespace {

// A level set that comes with the game: its built file, the folder of its text sources and
// routes, and how many levels it holds behind its title picture.
struct InstalledSet {
    const char *name;
    const char *file;
    const char *sources;
    int levels;
};

constexpr InstalledSet StockSet{"stock", TARSO_STOCK_LEVEL_FILE, TARSO_LEVEL_SOURCES, 40};
constexpr InstalledSet MeisterSet{"Meister", TARSO_MEISTER_LEVEL_FILE, TARSO_LEVEL_SOURCES "/meister", 20};
constexpr std::array InstalledSets{StockSet, MeisterSet};

std::vector<TLevel> recordsOf(const QString &file)
{
    return readLevelFile(file).contents.records;
}

void addSetRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("levels");
    for (const InstalledSet &set : InstalledSets)
        QTest::addRow("%s", set.name) << QString::fromUtf8(set.file) << set.levels;
}

void addLevelRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sources");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("lastLevel");
    for (const InstalledSet &set : InstalledSets)
        for (int level = 1; level <= set.levels; ++level)
            QTest::addRow("%s level %d", set.name, level)
                << QString::fromUtf8(set.file) << QString::fromUtf8(set.sources) << level << set.levels;
}

} // namespace

class StockLevelsTest : public QObject {
    Q_OBJECT

private slots:
    void setHasTitleAndItsLevelsWithoutFault_data();
    void setHasTitleAndItsLevelsWithoutFault();
    void titleIsMarkedAsASetThatComesWithTheGame_data();
    void titleIsMarkedAsASetThatComesWithTheGame();
    void passwordsCannotBeGuessed();
    void everyCodeTheEditorOffersIsUsed();
    void nothingDeadlyLiesStraightAheadOfTheStart_data();
    void nothingDeadlyLiesStraightAheadOfTheStart();
    void routeCompletesItsLevelWithoutLosingALife_data();
    void routeCompletesItsLevelWithoutLosingALife();
    void everyKeyDoorAndExitIsReached_data();
    void everyKeyDoorAndExitIsReached();
};

void StockLevelsTest::setHasTitleAndItsLevelsWithoutFault_data()
{
    addSetRows();
}

void StockLevelsTest::setHasTitleAndItsLevelsWithoutFault()
{
    QFETCH(QString, file);
    QFETCH(int, levels);
    const LevelFileReading reading = readLevelFile(file);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.contents.records.size(), std::size_t(levels + 1));
    QStringList faults;
    for (const LevelProblem &problem : checkLevelFile(reading.contents))
        faults.append(problem.text);
    QCOMPARE(faults, QStringList());
}

void StockLevelsTest::titleIsMarkedAsASetThatComesWithTheGame_data()
{
    addSetRows();
}

// The marker is what the editor keeps the set's records read-only by.
void StockLevelsTest::titleIsMarkedAsASetThatComesWithTheGame()
{
    QFETCH(QString, file);
    QFETCH(int, levels);
    const TLevel title = recordsOf(file).at(0);
    QCOMPARE(title.Password.significant(), QByteArray(ProtectionMarker));
    QCOMPARE(QByteArray(ProtectionMarker).size(), 7);
    QVERIFY(levels <= ProtectedRecords);
    QVERIFY(!title.hasWorm());
}

// No password opens a level of either set by its number, and none stands for two levels, in
// one set or across both, so that a password told names one level.
void StockLevelsTest::passwordsCannotBeGuessed()
{
    const QRegularExpression form(QStringLiteral("^[A-Z0-9]{4,8}$"));
    const QRegularExpression byNumber(QStringLiteral("^STUFE ?\\d+$"));
    std::set<QByteArray> seen;
    for (const InstalledSet &set : InstalledSets) {
        const std::vector<TLevel> records = recordsOf(QString::fromUtf8(set.file));
        for (std::size_t k = 1; k < records.size(); ++k) {
            const QByteArray password = records[k].Password.significant();
            const QString text = fromWindows1252(password);
            QVERIFY2(form.match(text).hasMatch(), qPrintable(QStringLiteral("%1 level %2: %3").arg(set.name).arg(k).arg(text)));
            QVERIFY2(!byNumber.match(text).hasMatch(), qPrintable(text));
            QVERIFY2(seen.insert(password).second, qPrintable(QStringLiteral("%1 twice").arg(text)));
        }
    }
}

void StockLevelsTest::everyCodeTheEditorOffersIsUsed()
{
    std::set<int> used;
    for (const TLevel &level : recordsOf(QString::fromUtf8(StockSet.file)))
        for (const quint8 code : level.Cells)
            used.insert(code);
    for (int code = 1; code <= 11; ++code)
        QVERIFY2(used.count(code), qPrintable(QString::number(code)));
    for (const int code : {22, 23, 24, 25, 30, 31, 32, 33, 34, 35})
        QVERIFY2(used.count(code), qPrintable(QString::number(code)));
    // Food is scattered by the game, never stored.
    QVERIFY(!used.count(Apple) && !used.count(Cherries));
}

void StockLevelsTest::nothingDeadlyLiesStraightAheadOfTheStart_data()
{
    addLevelRows();
}

// The game's own rules say what kills: a wall, an arrow entered against its direction, poison,
// a closed door or the worm, each met with the start heading.
void StockLevelsTest::nothingDeadlyLiesStraightAheadOfTheStart()
{
    QFETCH(QString, file);
    QFETCH(int, level);
    const TLevel record = recordsOf(file).at(std::size_t(level));
    QVERIFY(record.hasWorm());
    QVERIFY(isStep(record.Direction));
    const int deadly = proof::firstDeadlyCellAhead(record);
    QVERIFY2(deadly == 0, qPrintable(QStringLiteral("level %1: cell %2, within %3 steps ahead of the head (heading %4), "
                                                    "is deadly")
                                         .arg(level)
                                         .arg(deadly)
                                         .arg(proof::FairStartSteps)
                                         .arg(record.Direction)));
}

void StockLevelsTest::routeCompletesItsLevelWithoutLosingALife_data()
{
    addLevelRows();
}

// Each level's route is played with seed 1: no death on the way, and its last event completes
// the level, with the 3 lives of a new game (or more, for hearts eaten).
void StockLevelsTest::routeCompletesItsLevelWithoutLosingALife()
{
    QFETCH(QString, file);
    QFETCH(QString, sources);
    QFETCH(int, level);
    QFETCH(int, lastLevel);
    QFile route(QDir(sources).filePath(QStringLiteral("level%1.route").arg(level, 2, 10, QChar(u'0'))));
    QVERIFY2(route.open(QIODevice::ReadOnly), qPrintable(route.fileName()));

    QProcess play;
    play.start(QStringLiteral(TARSO_LEVELS_TOOL), {QStringLiteral("play"), file, QString::number(level),
                                                   QStringLiteral("--seed"), QStringLiteral("1")});
    play.write(route.readAll());
    play.closeWriteChannel();
    QVERIFY(play.waitForFinished(60000));
    QCOMPARE(play.exitCode(), 0);

    QList<QJsonObject> events;
    for (const QByteArray &line : play.readAllStandardOutput().split('\n'))
        if (!line.isEmpty())
            events.append(QJsonDocument::fromJson(line).object());
    events.removeLast(); // the board
    QVERIFY(events.size() > 1);

    for (qsizetype i = 0; i < events.size() - 1; ++i) {
        QCOMPARE(events[i][QStringLiteral("death")].toInt(), 0);
        QVERIFY2(events[i][QStringLiteral("dialogs")].toArray().isEmpty(),
                 qPrintable(QStringLiteral("event %1").arg(i)));
    }
    const QJsonObject last = events.last();
    const QJsonArray dialogs = last[QStringLiteral("dialogs")].toArray();
    const QString completed =
        level < lastLevel ? QStringLiteral("result:%1").arg(level + 1) : QStringLiteral("gameover");
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().toString(), completed);
    QVERIFY(last[QStringLiteral("lives")].toInt() >= 3);
}

void StockLevelsTest::everyKeyDoorAndExitIsReached_data()
{
    addLevelRows();
}

// A key, a door or an exit that the worm can never reach reads to a player as a mistake in the
// level. Each one is reached as the level proof reaches it: by a route of its own, or on the way
// of the route that completes the level.
void StockLevelsTest::everyKeyDoorAndExitIsReached()
{
    QFETCH(QString, file);
    QFETCH(int, level);
    const std::vector<TLevel> records = recordsOf(file);
    const auto completing = proof::planRoute(records, level, proof::DefaultSeed);
    QVERIFY(completing);
    QStringList unreached;
    for (const proof::TargetReach &target : proof::reachTargets(records, level, proof::DefaultSeed, *completing)) {
        if (target.reach != proof::TargetReach::Reach::Reached)
            unreached.append(QStringLiteral("%1 at %2").arg(*symbolForCode(target.code)).arg(target.cell));
    }
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
}

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included below.
QTEST_GUILESS_MAIN(StockLevelsTest)
#include "tst_stocklevels.moc"
