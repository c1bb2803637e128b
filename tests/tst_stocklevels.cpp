// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "cellcodes.h"
#include "fairstart.h"
#include "levelcheck.h"
#include "levelfile.h"
#include "windows1252.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <set>

using namespace tarso;

namespace {

const QString StockFile = QStringLiteral(TARSO_STOCK_LEVEL_FILE);

constexpr int StockLevelCount = 40;

std::vector<TLevel> stockRecords()
{
    return readLevelFile(StockFile).contents.records;
}

void addLevelRows()
{
    QTest::addColumn<int>("level");
    for (int level = 1; level <= StockLevelCount; ++level)
        QTest::addRow("level %d", level) << level;
}

} // namespace

class StockLevelsTest : public QObject {
    Q_OBJECT

private slots:
    void setHasTitleAndFortyLevelsWithoutFault();
    void titleIsMarkedAsTheStockSet();
    void passwordsCannotBeGuessed();
    void everyCodeTheEditorOffersIsUsed();
    void nothingDeadlyLiesStraightAheadOfTheStart_data();
    void nothingDeadlyLiesStraightAheadOfTheStart();
    void routeCompletesItsLevelWithoutLosingALife_data();
    void routeCompletesItsLevelWithoutLosingALife();
};

void StockLevelsTest::setHasTitleAndFortyLevelsWithoutFault()
{
    const LevelFileReading reading = readLevelFile(StockFile);
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.contents.records.size(), std::size_t(StockLevelCount + 1));
    QStringList faults;
    for (const LevelProblem &problem : checkLevelFile(reading.contents))
        faults.append(problem.text);
    QCOMPARE(faults, QStringList());
}

void StockLevelsTest::titleIsMarkedAsTheStockSet()
{
    const TLevel title = stockRecords().at(0);
    QCOMPARE(title.Password.significant(), QByteArray(ProtectionMarker));
    QCOMPARE(QByteArray(ProtectionMarker).size(), 7);
    QVERIFY(!title.hasWorm());
}

void StockLevelsTest::passwordsCannotBeGuessed()
{
    const std::vector<TLevel> records = stockRecords();
    const QRegularExpression form(QStringLiteral("^[A-Z0-9]{4,8}$"));
    const QRegularExpression byNumber(QStringLiteral("^STUFE ?\\d+$"));
    std::set<QByteArray> seen;
    for (std::size_t k = 1; k < records.size(); ++k) {
        const QByteArray password = records[k].Password.significant();
        const QString text = fromWindows1252(password);
        QVERIFY2(form.match(text).hasMatch(), qPrintable(QStringLiteral("level %1: %2").arg(k).arg(text)));
        QVERIFY2(!byNumber.match(text).hasMatch(), qPrintable(text));
        QVERIFY2(seen.insert(password).second, qPrintable(QStringLiteral("%1 twice").arg(text)));
    }
}

void StockLevelsTest::everyCodeTheEditorOffersIsUsed()
{
    std::set<int> used;
    for (const TLevel &level : stockRecords())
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
    QFETCH(int, level);
    const TLevel record = stockRecords().at(std::size_t(level));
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
    QFETCH(int, level);
    QFile route(QDir(QStringLiteral(TARSO_LEVEL_SOURCES))
                    .filePath(QStringLiteral("level%1.route").arg(level, 2, 10, QChar(u'0'))));
    QVERIFY2(route.open(QIODevice::ReadOnly), qPrintable(route.fileName()));

    QProcess play;
    play.start(QStringLiteral(TARSO_LEVELS_TOOL), {QStringLiteral("play"), StockFile, QString::number(level),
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
        level < StockLevelCount ? QStringLiteral("result:%1").arg(level + 1) : QStringLiteral("gameover");
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs.first().toString(), completed);
    QVERIFY(last[QStringLiteral("lives")].toInt() >= 3);
}

QTEST_GUILESS_MAIN(StockLevelsTest)
#include "tst_stocklevels.moc"
