// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardsymmetry.h"
#include "cellcodes.h"
#include "dailylevel.h"
#include "fairstart.h"
#include "generatorcalibration.h"
#include "levelgenerator.h"
#include "passwordwords.h"
#include "provelevel.h"
#include "textlevel.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cstdlib>

using namespace tarso;
using namespace tarso::generator;
using editor::LevelProofResult;

Q_DECLARE_METATYPE(tarso::generator::LevelStyle)
Q_DECLARE_METATYPE(tarso::generator::BoardSymmetry)

namespace {

// The seeds each style and rating is generated from: 1 in the quick run, more where the
// environment asks for them (the slow run of this test).
int seedCount()
{
    const int asked = qEnvironmentVariableIntValue("TARSO_GENERATOR_SEEDS");
    return asked > 0 ? asked : 1;
}

GenerationRequest request(LevelStyle style, int rating, quint64 seed, BoardSymmetry symmetry = BoardSymmetry::None)
{
    GenerationRequest asked;
    asked.style = style;
    asked.rating = rating;
    asked.seed = seed;
    asked.symmetry = symmetry;
    return asked;
}

// The columns of a request, and the request of the current row.
void addRequestColumns()
{
    QTest::addColumn<LevelStyle>("style");
    QTest::addColumn<int>("rating");
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<BoardSymmetry>("symmetry");
}

GenerationRequest fetchedRequest()
{
    QFETCH(LevelStyle, style);
    QFETCH(int, rating);
    QFETCH(quint64, seed);
    QFETCH(BoardSymmetry, symmetry);
    return request(style, rating, seed, symmetry);
}

// The level as the editor's proof sees it: record 1 of a table behind the blank title.
LevelProofResult proofOf(const TLevel &level)
{
    LevelTable table{};
    table[0] = blankTitle();
    table[1] = level;
    return editor::proveLevel(table, 1, 1, level);
}

QString committedText(const QString &name)
{
    QFile file(QDir(QStringLiteral(TARSO_GENERATED_LEVELS)).filePath(name + QStringLiteral(".txt")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class LevelGeneratorTest : public QObject {
    Q_OBJECT

private slots:
    void generatedLevelIsProvenFairAndNearItsRating_data();
    void generatedLevelIsProvenFairAndNearItsRating();
    void committedSeedsGiveTheirLevelsByteForByte_data();
    void committedSeedsGiveTheirLevelsByteForByte();
    void ratingOutOfReachMakesNothing_data();
    void ratingOutOfReachMakesNothing();
    void symmetricBoardMirrorsItsWalls_data();
    void symmetricBoardMirrorsItsWalls();
    void passwordIsAWordNotTakenByTheTable();
    void cancelledRequestMakesNothing();
    void dayGivesItsSeedRatingStyleAndSymmetry_data();
    void dayGivesItsSeedRatingStyleAndSymmetry();
    void everyDayOfAWeekHasItsLevel();
};

void LevelGeneratorTest::generatedLevelIsProvenFairAndNearItsRating_data()
{
    addRequestColumns();
    for (const StyleName &style : styleNames())
        for (int rating = easiestRatingOf(style.style); rating <= hardestRatingOf(style.style); ++rating)
            for (int seed = 1; seed <= seedCount(); ++seed) {
                // Each symmetry in turn, so that every one meets every style.
                const auto symmetry = symmetryNames()[(rating + seed) % symmetryNames().size()].symmetry;
                QTest::addRow("%s rating %d seed %d %s", style.name, rating, seed,
                              qPrintable(symmetryName(symmetry)))
                    << style.style << rating << quint64(seed) << symmetry;
            }
}

// What the generator promises, checked by the editor's proof rather than the generator's own
// judgement: no fault, a route that completes the level, every key, door and exit reached, a fair
// start and a rating within one of the one asked for.
void LevelGeneratorTest::generatedLevelIsProvenFairAndNearItsRating()
{
    const GenerationRequest asked = fetchedRequest();
    const GenerationResult result = generateLevel(asked);
    QVERIFY2(result.level, qPrintable(result.failure));
    const LevelProofResult proof = proofOf(*result.level);
    const QString text = formatTextLevel(1, *result.level);
    QCOMPARE(proof.faults, QStringList());
    QVERIFY2(proof.verdict == LevelProofResult::Verdict::Solvable, qPrintable(text));
    QVERIFY2(proof.firstUnreached() == nullptr, qPrintable(text));
    QCOMPARE(proof::firstDeadlyCellAhead(*result.level), 0);
    QVERIFY(proof.rating);
    QVERIFY2(std::abs(proof.rating->rating - asked.rating) <= RatingTolerance,
             qPrintable(QStringLiteral("rating %1\n%2").arg(proof.rating->rating).arg(text)));
}

void LevelGeneratorTest::committedSeedsGiveTheirLevelsByteForByte_data()
{
    QTest::addColumn<QString>("name");
    addRequestColumns();
    QTest::newRow("rooms") << QStringLiteral("rooms-r4-s7") << LevelStyle::Rooms << 4 << quint64(7)
                           << BoardSymmetry::None;
    QTest::newRow("maze") << QStringLiteral("maze-r6-s11-mirror") << LevelStyle::Maze << 6 << quint64(11)
                          << BoardSymmetry::Mirror;
    QTest::newRow("arrows") << QStringLiteral("arrows-r3-s2") << LevelStyle::ArrowLanes << 3 << quint64(2)
                            << BoardSymmetry::None;
    QTest::newRow("poison") << QStringLiteral("poison-r8-s5-point") << LevelStyle::PoisonFields << 8 << quint64(5)
                            << BoardSymmetry::Point;
    QTest::newRow("open") << QStringLiteral("open-r5-s123456789012-flip") << LevelStyle::OpenGround << 5
                          << quint64(123456789012) << BoardSymmetry::Flip;
}

// The generator's numbers are its own and integer only, so a seed gives one level with every
// compiler and optimisation; these were written by `tarso-levels generate`.
void LevelGeneratorTest::committedSeedsGiveTheirLevelsByteForByte()
{
    QFETCH(QString, name);
    const GenerationResult result = generateLevel(fetchedRequest());
    QVERIFY2(result.level, qPrintable(result.failure));
    QCOMPARE(formatTextLevel(1, *result.level), committedText(name));
}

void LevelGeneratorTest::ratingOutOfReachMakesNothing_data()
{
    QTest::addColumn<LevelStyle>("style");
    QTest::addColumn<int>("rating");
    QTest::addColumn<QString>("failure");
    QTest::newRow("rooms at 10") << LevelStyle::Rooms << 10
                                 << QStringLiteral("the style rooms makes levels of rating 1 to 9, not 10");
    QTest::newRow("below the scale") << LevelStyle::Maze << 0
                                     << QStringLiteral("the style maze makes levels of rating 1 to 10, not 0");
    QTest::newRow("above the scale") << LevelStyle::OpenGround << 11
                                     << QStringLiteral("the style open makes levels of rating 1 to 10, not 11");
}

void LevelGeneratorTest::ratingOutOfReachMakesNothing()
{
    QFETCH(LevelStyle, style);
    QFETCH(int, rating);
    QFETCH(QString, failure);
    const GenerationResult result = generateLevel(request(style, rating, 1));
    QVERIFY(!result.level);
    QCOMPARE(result.failure, failure);
    QCOMPARE(result.tries, 0);
}

void LevelGeneratorTest::symmetricBoardMirrorsItsWalls_data()
{
    QTest::addColumn<LevelStyle>("style");
    QTest::addColumn<BoardSymmetry>("symmetry");
    QTest::newRow("maze, mirror") << LevelStyle::Maze << BoardSymmetry::Mirror;
    QTest::newRow("open, flip") << LevelStyle::OpenGround << BoardSymmetry::Flip;
    QTest::newRow("poison, point") << LevelStyle::PoisonFields << BoardSymmetry::Point;
}

// Every cell but the start lane, which is cleared after, and the exit, which is laid after,
// holds a wall exactly where its partner does, and poison where its partner does.
void LevelGeneratorTest::symmetricBoardMirrorsItsWalls()
{
    QFETCH(LevelStyle, style);
    QFETCH(BoardSymmetry, symmetry);
    const GenerationResult result = generateLevel(request(style, 6, 3, symmetry));
    QVERIFY2(result.level, qPrintable(result.failure));
    const TLevel &level = *result.level;
    auto aside = [&level](int n) {
        const int column = cellColumn(n);
        const int row = cellRow(n);
        const int head = level.HeadCell;
        const bool onLane = level.Direction == StepLeft || level.Direction == StepRight
                                ? row == cellRow(head)
                                : column == cellColumn(head);
        return onLane || level.cell(n) == Exit;
    };
    for (int n = 1; n <= CellCount; ++n) {
        const int partner = partnerCell(symmetry, n);
        if (!isInnerCell(n) || aside(n) || aside(partner))
            continue;
        QVERIFY2(isWallCode(level.cell(n)) == isWallCode(level.cell(partner)), qPrintable(QString::number(n)));
        QVERIFY2((level.cell(n) == Poison) == (level.cell(partner) == Poison), qPrintable(QString::number(n)));
    }
}

void LevelGeneratorTest::passwordIsAWordNotTakenByTheTable()
{
    const GenerationResult first = generateLevel(request(LevelStyle::OpenGround, 3, 9));
    QVERIFY(first.level);
    const QByteArray word = first.level->Password.significant();
    QVERIFY(passwordWords().contains(word));
    GenerationRequest again = request(LevelStyle::OpenGround, 3, 9);
    again.takenPasswords = {word};
    const GenerationResult second = generateLevel(again);
    QVERIFY(second.level);
    QVERIFY(passwordWords().contains(second.level->Password.significant()));
    QVERIFY(second.level->Password.significant() != word);
    // The board is the seed's all the same.
    QCOMPARE(second.level->Cells, first.level->Cells);
}

void LevelGeneratorTest::cancelledRequestMakesNothing()
{
    std::stop_source stop;
    stop.request_stop();
    const GenerationResult result = generateLevel(request(LevelStyle::Maze, 5, 1), stop.get_token());
    QVERIFY(!result.level);
    QCOMPARE(result.failure, QStringLiteral("cancelled"));
}

void LevelGeneratorTest::dayGivesItsSeedRatingStyleAndSymmetry_data()
{
    QTest::addColumn<QDate>("day");
    addRequestColumns();
    // The seed is the Julian day; the rating rises from Monday (2) to Sunday (8).
    QTest::newRow("a Monday") << QDate(2027, 1, 4) << LevelStyle::Rooms << 2 << quint64(2461410) << BoardSymmetry::Flip;
    QTest::newRow("a Tuesday, 29 February")
        << QDate(2000, 2, 29) << LevelStyle::OpenGround << 3 << quint64(2451604) << BoardSymmetry::None;
    QTest::newRow("a Thursday, the year's last day")
        << QDate(2026, 12, 31) << LevelStyle::Maze << 5 << quint64(2461406) << BoardSymmetry::Flip;
    QTest::newRow("a Saturday") << QDate(2031, 7, 19) << LevelStyle::ArrowLanes << 7 << quint64(2463067)
                                << BoardSymmetry::Point;
    QTest::newRow("a Sunday") << QDate(2027, 1, 10) << LevelStyle::Maze << 8 << quint64(2461416) << BoardSymmetry::None;
}

void LevelGeneratorTest::dayGivesItsSeedRatingStyleAndSymmetry()
{
    QFETCH(QDate, day);
    const GenerationRequest expected = fetchedRequest();
    const GenerationRequest daily = dailyRequest(day);
    QCOMPARE(daily.seed, expected.seed);
    QCOMPARE(daily.rating, expected.rating);
    QCOMPARE(daily.style, expected.style);
    QCOMPARE(daily.symmetry, expected.symmetry);
}

// A week from Monday on: each day makes its level, near the weekday's rating, and the day's
// level is the same when made again.
void LevelGeneratorTest::everyDayOfAWeekHasItsLevel()
{
    for (QDate day(2027, 1, 4); day <= QDate(2027, 1, 10); day = day.addDays(1)) {
        const GenerationResult result = generateDailyLevel(day);
        QVERIFY2(result.level, qPrintable(day.toString(Qt::ISODate) + u' ' + result.failure));
        QVERIFY(std::abs(result.rating->rating - dailyRequest(day).rating) <= RatingTolerance);
        QVERIFY(*generateDailyLevel(day).level == *result.level);
    }
}

QTEST_GUILESS_MAIN(LevelGeneratorTest)
#include "tst_levelgenerator.moc"
