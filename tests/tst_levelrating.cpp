// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelfixtures.h"
#include "levelrating.h"
#include "simulatedplayer.h"

#include <QFile>
#include "programrun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace tarso;
using difficulty::LevelRating;

namespace {

// The title picture, which no rating plays, ahead of the one level of a board.
const char16_t Title[] = uR"(level 0
password "TITEL"
worm head 0 mid 0 tail 0 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// Nothing but floor around the worm: the food lies anywhere.
const char16_t OpenField[] = uR"(level 1
password "OFFEN"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// Poison everywhere but one lane round the field: all the food lands in the lane, so the worm
// grows until it fills it.
const char16_t PoisonLane[] = uR"(level 1
password "GASSE"
worm head 463 mid 464 tail 465 heading -1
/-----------------------\
|.......................|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|.xxxxxxxxxxxxxxxxxxxxx.|
|...........www.........|
L-----------------------J
)";

// Blocks close round the worm: its first step kills it, whichever way it turns.
const char16_t WalledInStart[] = uR"(level 1
password "MAUER"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|..........@@@@@........|
|..........@www@........|
|..........@@@@@........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// Walls from the sides, closed by one-way lanes above and below: the cautious player keeps to
// the middle and completes every try, while the greedy one follows the food into the dead ends
// beside the lanes and dies there long before the clock runs down.
const char16_t DeadEndsAtTheSides[] = uR"(level 1
password "SACKGASSE"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|...>>>>>>>>>>>>>>>>>...|
|---.................---|
|.......................|
|---.................---|
|.......................|
|...........www.........|
|.......................|
|---.................---|
|.......................|
|---.................---|
|...<<<<<<<<<<<<<<<<<...|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

std::vector<TLevel> board(const QString &level)
{
    return test::levelsFromText(QString::fromUtf16(Title) + level);
}

LevelRating ratingOf(const QString &level, difficulty::RatingSeeds seeds = {})
{
    const std::optional<LevelRating> rating = difficulty::rateLevel(board(level), 1, seeds);
    if (!rating)
        qFatal("a drawn board was not rated");
    return *rating;
}

using Run = test::ProgramRun;

Run runTool(const QStringList &arguments)
{
    // Forty levels take a few seconds; the sanitizers' build takes a good deal longer.
    return test::runProgram(QStringLiteral(TARSO_LEVELS_TOOL), arguments, {}, 600000);
}

const QRegularExpression RatingLine(
    QStringLiteral("^level ([0-9]+) rating ([1-9]|10) cautious ([0-9]+)/30 greedy ([0-9]+)/30 median-steps ([0-9]+|-)$"));

} // namespace

class LevelRatingTest : public QObject {
    Q_OBJECT

private slots:
    void aBoardRatesAsHardAsItPlays_data();
    void aBoardRatesAsHardAsItPlays();
    void anOpenFieldRatesBelowALaneAndALaneBelowAWalledInStart();
    void earlyDeathsRateHarderThoughTheCautiousPlayerCompletesEveryTry();
    void theSameSeedsGiveTheSameRating_data();
    void theSameSeedsGiveTheSameRating();
    void aTryIsTheSameForTheSameSeed_data();
    void aTryIsTheSameForTheSameSeed();
    void moreCompletionsNeverRaiseTheRating_data();
    void moreCompletionsNeverRaiseTheRating();
    void aLevelTheRecordsLackIsNotRated_data();
    void aLevelTheRecordsLackIsNotRated();
    void rateOverAnInstalledSetRisesFromLevelToLevel_data();
    void rateOverAnInstalledSetRisesFromLevelToLevel();
    void rateOfOneLevelGivesItsLineOfTheWholeSet();
    void rateRefusesBadInput_data();
    void rateRefusesBadInput();
};

void LevelRatingTest::aBoardRatesAsHardAsItPlays_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("leastCompleted");
    QTest::addColumn<int>("mostCompleted");

    QTest::newRow("an open field is easy: the cautious player always completes it") << QString::fromUtf16(OpenField) << 1 << 3 << 30 << 60;
    QTest::newRow("a lane through poison fills with food until the worm fills it") << QString::fromUtf16(PoisonLane) << 6 << 9 << 0 << 10;
    QTest::newRow("a walled-in start kills every try at once") << QString::fromUtf16(WalledInStart) << 10 << 10 << 0 << 0;
}

void LevelRatingTest::aBoardRatesAsHardAsItPlays()
{
    QFETCH(QString, level);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, leastCompleted);
    QFETCH(int, mostCompleted);

    const LevelRating rating = ratingOf(level);
    const QString shown = difficulty::ratingLine(1, rating);
    QCOMPARE(rating.tries, difficulty::DefaultSeedCount);
    QVERIFY2(rating.rating >= lowest && rating.rating <= highest, qPrintable(shown));
    const int completed = rating.cautiousCompleted + rating.greedyCompleted;
    QVERIFY2(completed >= leastCompleted && completed <= mostCompleted, qPrintable(shown));
}

void LevelRatingTest::anOpenFieldRatesBelowALaneAndALaneBelowAWalledInStart()
{
    const int open = ratingOf(QString::fromUtf16(OpenField)).rating;
    const int lane = ratingOf(QString::fromUtf16(PoisonLane)).rating;
    const int walled = ratingOf(QString::fromUtf16(WalledInStart)).rating;
    QVERIFY2(open < lane, qPrintable(QStringLiteral("open %1, lane %2").arg(open).arg(lane)));
    QVERIFY2(lane < walled, qPrintable(QStringLiteral("lane %1, walled in %2").arg(lane).arg(walled)));
    QCOMPARE(ratingOf(QString::fromUtf16(WalledInStart)).medianStepsOfDeaths, std::optional<int>(0));
}

// Where the cautious player completes every try, more than half of all tries complete; the
// greedy player's early deaths must still count beyond the completions they cost, as they
// would not if the share reached were 1 whenever most tries last.
void LevelRatingTest::earlyDeathsRateHarderThoughTheCautiousPlayerCompletesEveryTry()
{
    const LevelRating deadEnds = ratingOf(QString::fromUtf16(DeadEndsAtTheSides));
    const QString shown = difficulty::ratingLine(1, deadEnds);
    QCOMPARE(deadEnds.cautiousCompleted, deadEnds.tries);
    QVERIFY2(deadEnds.medianStepsOfDeaths < difficulty::levelTicks() / 2, qPrintable(shown));
    const double completed = double(deadEnds.cautiousCompleted + deadEnds.greedyCompleted) / (2 * deadEnds.tries);
    QVERIFY2(deadEnds.rating > difficulty::ratingFrom(completed, 1.0), qPrintable(shown));
}

void LevelRatingTest::theSameSeedsGiveTheSameRating_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<quint32>("firstSeed");

    QTest::newRow("an open field, seeds 1..30") << QString::fromUtf16(OpenField) << quint32(1);
    QTest::newRow("an open field, seeds 31..60") << QString::fromUtf16(OpenField) << quint32(31);
    QTest::newRow("a lane through poison, seeds 1..30") << QString::fromUtf16(PoisonLane) << quint32(1);
    QTest::newRow("a walled-in start, seeds 1..30") << QString::fromUtf16(WalledInStart) << quint32(1);
}

void LevelRatingTest::theSameSeedsGiveTheSameRating()
{
    QFETCH(QString, level);
    QFETCH(quint32, firstSeed);

    const difficulty::RatingSeeds seeds{firstSeed, difficulty::DefaultSeedCount};
    const LevelRating first = ratingOf(level, seeds);
    const LevelRating second = ratingOf(level, seeds);
    QCOMPARE(difficulty::ratingLine(1, second), difficulty::ratingLine(1, first));
    QVERIFY(second == first);
}

void LevelRatingTest::aTryIsTheSameForTheSameSeed_data()
{
    QTest::addColumn<difficulty::PlayerKind>("kind");
    QTest::addColumn<quint32>("seed");

    QTest::newRow("the cautious player, seed 1") << difficulty::PlayerKind::Cautious << quint32(1);
    QTest::newRow("the greedy player, seed 1") << difficulty::PlayerKind::Greedy << quint32(1);
    QTest::newRow("the greedy player, seed 4294967295") << difficulty::PlayerKind::Greedy << quint32(4294967295U);
}

void LevelRatingTest::aTryIsTheSameForTheSameSeed()
{
    QFETCH(difficulty::PlayerKind, kind);
    QFETCH(quint32, seed);

    const std::vector<TLevel> records = board(QString::fromUtf16(PoisonLane));
    const difficulty::SimulatedPlayer player(kind);
    const difficulty::TryResult first = player.play(records, 1, seed);
    const difficulty::TryResult second = player.play(records, 1, seed);
    QCOMPARE(second.completed, first.completed);
    QCOMPARE(second.steps, first.steps);
    QVERIFY(first.steps > 0);
}

void LevelRatingTest::moreCompletionsNeverRaiseTheRating_data()
{
    QTest::addColumn<double>("completed");
    QTest::addColumn<double>("reached");
    QTest::addColumn<int>("expected");

    QTest::newRow("every try completed") << 1.0 << 1.0 << 1;
    QTest::newRow("half the tries completed") << 0.5 << 1.0 << 3;
    QTest::newRow("none completed, most died half-way") << 0.0 << 0.5 << 8;
    QTest::newRow("none completed, every try died at once") << 0.0 << 0.0 << 10;
    QTest::newRow("shares out of range count as their bound") << 2.0 << -1.0 << 6;
}

void LevelRatingTest::moreCompletionsNeverRaiseTheRating()
{
    QFETCH(double, completed);
    QFETCH(double, reached);
    QFETCH(int, expected);

    QCOMPARE(difficulty::ratingFrom(completed, reached), expected);
    // One try more of 60 completed: both shares can only grow with it.
    const double oneMore = 1.0 / 60;
    QVERIFY(difficulty::ratingFrom(completed + oneMore, reached) <= expected);
    QVERIFY(difficulty::ratingFrom(completed + oneMore, reached + oneMore) <= expected);
}

void LevelRatingTest::aLevelTheRecordsLackIsNotRated_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seedCount");

    QTest::newRow("the title picture") << 0 << 30;
    QTest::newRow("a level behind the last") << 2 << 30;
    QTest::newRow("a negative level") << -1 << 30;
    QTest::newRow("a level beyond the table") << 101 << 30;
    QTest::newRow("no seed") << 1 << 0;
}

void LevelRatingTest::aLevelTheRecordsLackIsNotRated()
{
    QFETCH(int, level);
    QFETCH(int, seedCount);

    const auto rating = difficulty::rateLevel(board(QString::fromUtf16(OpenField)), level, {1, seedCount});
    QVERIFY(!rating);
}

void LevelRatingTest::rateOverAnInstalledSetRisesFromLevelToLevel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("levels");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    QTest::addColumn<int>("gentleStart"); // the first levels, which rate 1 or 2
    QTest::addColumn<int>("hardEnd");     // the last levels, which rate 7 or more

    QTest::newRow("the stock set") << QStringLiteral(TARSO_STOCK_LEVEL_FILE) << 40 << 1 << 10 << 5 << 5;
    QTest::newRow("the Meister set, for those who finished it")
        << QStringLiteral(TARSO_MEISTER_LEVEL_FILE) << 20 << 6 << 9 << 0 << 0;
}

// A set gets harder as the game goes on: the stock set's first levels rate 1 or 2 and the
// cautious player completes them in nearly every try, its last levels rate 7 or more, and the
// Meister set keeps to 6 to 9 throughout. In both no level rates above the one three places
// after it, so that a level a little harder than its neighbours may come early but the set never
// holds a spike that the levels after it fall back from.
void LevelRatingTest::rateOverAnInstalledSetRisesFromLevelToLevel()
{
    QFETCH(QString, file);
    QFETCH(int, levels);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    QFETCH(int, gentleStart);
    QFETCH(int, hardEnd);

    const Run run = runTool({QStringLiteral("rate"), file});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), levels);
    std::vector<QRegularExpressionMatch> matches;
    for (int k = 0; k < int(lines.size()); ++k) {
        matches.push_back(RatingLine.match(lines[k]));
        QVERIFY2(matches.back().hasMatch(), qPrintable(lines[k]));
        QCOMPARE(matches.back().captured(1).toInt(), k + 1);
    }
    const auto rating = [&matches](int level) { return matches[std::size_t(level - 1)].captured(2).toInt(); };
    const auto line = [&lines](int level) { return qPrintable(lines[level - 1]); };
    for (int level = 1; level <= levels; ++level)
        QVERIFY2(rating(level) >= lowest && rating(level) <= highest, line(level));
    for (int level = 1; level <= gentleStart; ++level) {
        QVERIFY2(rating(level) <= 2, line(level));
        QVERIFY2(matches[std::size_t(level - 1)].captured(3).toInt() >= 28, line(level));
    }
    for (int level = levels - hardEnd + 1; level <= levels; ++level)
        QVERIFY2(rating(level) >= 7, line(level));
    for (int level = 1; level + 3 <= levels; ++level)
        QVERIFY2(rating(level) <= rating(level + 3),
                 qPrintable(lines[level - 1] + QStringLiteral(" before ") + lines[level + 2]));
}

void LevelRatingTest::rateOfOneLevelGivesItsLineOfTheWholeSet()
{
    const Run whole = runTool({QStringLiteral("rate"), QStringLiteral(TARSO_STOCK_LEVEL_FILE)});
    const Run one = runTool({QStringLiteral("rate"), QStringLiteral(TARSO_STOCK_LEVEL_FILE), QStringLiteral("7")});
    QCOMPARE(one.exitCode, 0);
    QCOMPARE(one.out, whole.out.split(u'\n').value(6) + u'\n');
}

void LevelRatingTest::rateRefusesBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("fileBytes"); // written to FILE where an argument names it
    QTest::addColumn<QString>("message");

    const QByteArray levels = [] {
        QByteArray bytes;
        for (const TLevel &record : board(QString::fromUtf16(OpenField)))
            bytes.append(reinterpret_cast<const char *>(&record), RecordSize);
        return bytes;
    }();
    const QString file = QStringLiteral("FILE");
    QTest::newRow("no file") << QStringList{} << QByteArray() << QStringLiteral("usage: tarso-levels rate FILE [LEVEL]");
    QTest::newRow("one argument too many") << QStringList{file, QStringLiteral("1"), QStringLiteral("2")} << levels
                                           << QStringLiteral("usage: tarso-levels rate FILE [LEVEL]");
    QTest::newRow("a missing file") << QStringList{QStringLiteral("/nonexistent/Tarso.dat")} << QByteArray()
                                    << QStringLiteral("/nonexistent/Tarso.dat");
    QTest::newRow("a level the file lacks") << QStringList{file, QStringLiteral("2")} << levels
                                            << QStringLiteral("level 2 is not in");
    QTest::newRow("the title picture") << QStringList{file, QStringLiteral("0")} << levels
                                       << QStringLiteral("which holds levels 1..1");
    QTest::newRow("a level that is no number") << QStringList{file, QStringLiteral("x")} << levels
                                               << QStringLiteral("level x is not in");
    QTest::newRow("a damaged file: part of a record") << QStringList{file} << levels.left(RecordSize + 100)
                                                      << QStringLiteral("no level file the game plays");
    QTest::newRow("a file with the title picture alone") << QStringList{file} << levels.left(RecordSize)
                                                         << QStringLiteral("holds no level to rate");
}

void LevelRatingTest::rateRefusesBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, fileBytes);
    QFETCH(QString, message);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("Tarso.dat"));
    test::writeFileBytes(path, fileBytes);
    arguments.replaceInStrings(QRegularExpression(QStringLiteral("^FILE$")), path);
    arguments.prepend(QStringLiteral("rate"));

    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(LevelRatingTest)
#include "tst_levelrating.moc"
