// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"
#include "editormessages.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelproof.h"
#include "levelrating.h"
#include "notedgame.h"
#include "proofreport.h"
#include "provelevel.h"
#include "replayplayer.h"
#include "replayreader.h"
#include "routeplanner.h"
#include "simulatedplayer.h"
#include "targetreach.h"
#include "textlevel.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace tarso;
using editor::LevelProof;
using editor::LevelProofResult;
using Verdict = LevelProofResult::Verdict;

namespace {

// How long a test waits for an answer before it counts as lost; a proof of these levels
// answers in a fraction of it, so a slow machine does not fail the test.
constexpr int AnswerTimeoutMs = 60000;

std::vector<TLevel> stockRecords()
{
    return readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE)).contents.records;
}

// The events of a stored stock route, without its comment line.
QStringList storedRoute(int level)
{
    QFile file(QDir(QStringLiteral(TARSO_LEVEL_SOURCES))
                   .filePath(QStringLiteral("level%1.route").arg(level, 2, 10, QChar(u'0'))));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList events;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            events.append(QString::fromUtf8(line));
    return events;
}

// The proof of `record` of `records`, with `workingCopy` in its place, as the window gets it.
std::optional<LevelProofResult> proved(const std::vector<TLevel> &records, int record, const TLevel &workingCopy)
{
    LevelTable table{};
    const int lastLevel = loadLevelTable(table, records);
    LevelProof proof;
    QSignalSpy finished(&proof, &LevelProof::finished);
    proof.start(table, lastLevel, record, workingCopy);
    if (!finished.wait(AnswerTimeoutMs) || finished.size() != 1)
        return std::nullopt;
    return finished.first().first().value<LevelProofResult>();
}

// A worm in a room one cell high, with two cells in front of it: it dies on its third step,
// long before the clock runs down, and the exit lies walled in elsewhere.
const char16_t WalledInLevel[] = uR"(level 0
password "ENGE"
worm head 261 mid 262 tail 263 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|......-------..........|
|......|..www|..........|
|......-------..........|
|.......................|
|......---..............|
|......|e|..............|
|......---..............|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// A wide room, the exit in the open.
const char16_t ExitInTheOpen[] = uR"(level 0
password "FREI"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|....e..................|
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

// The exit behind a blue door, its key in the open.
const char16_t ExitBehindADoor[] = uR"(level 0
password "TUER"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|...............|.......|
|...............|...e...|
|...............|.......|
|...............---B----|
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
|...b...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// A board drawn full of keys, as a designer may try: a line for each would make the report
// taller than any screen.
const char16_t FullOfKeys[] = uR"(level 0
password "KEYS"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|ebbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbb.wwwbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
|bbbbbbbbbbbbbbbbbbbbbbb|
L-----------------------J
)";

// The key walled in: neither the door nor the exit behind it can be reached.
const char16_t KeyWalledIn[] = uR"(level 0
password "MAUER"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|...............|.......|
|...............|...e...|
|...............|.......|
|...............---B----|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|..---..................|
|..|b|..................|
|..---..................|
|.......................|
|.......................|
L-----------------------J
)";

// A door and its key, no exit: the level is completed by the clock alone.
const char16_t DoorWithoutExit[] = uR"(level 0
password "OHNE"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|...............|.......|
|...............|.......|
|...............|.......|
|...............---B----|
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
|...b...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

// The key in a ring of poison: the worm that eats it cannot turn back, so the door stays shut.
const char16_t KeyInPoison[] = uR"(level 0
password "GIFT"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|...............|.......|
|...............|...e...|
|...............|.......|
|...............---B----|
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
|..xbx..................|
|...x...................|
|.......................|
|.......................|
L-----------------------J
)";

// The exit's room has an arrow pointing out of it as its only way in.
const char16_t ArrowOutOfTheRoom[] = uR"(level 0
password "PFEIL"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|...............|.......|
|...............|...e...|
|...............|.......|
|...............---v----|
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

// A field of alarm clocks: the worm grows at every step while the clock never runs down, so it
// cannot survive, but the exit behind a blue door, whose key lies in the open, ends the level.
// The search for a completed level, which seeks no key, misses it here.
const char16_t ClockFieldExit[] = uR"(level 0
password "UHR"
worm head 211 mid 212 tail 213 heading -1
/-----------------------\
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttbtttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|tttttttt.wwwttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|---tttttttttttttttttttt|
|..Btttttttttttttttttttt|
|e.|tttttttttttttttttttt|
L-----------------------J
)";

// The same field with the key at the back of a pocket too small for the long worm to turn in:
// the board leaves a way to the door and the exit, and the worm finds none.
const char16_t ClockFieldTrap[] = uR"(level 0
password "FALLE"
worm head 211 mid 212 tail 213 heading -1
/-----------------------\
|ttttttttttttttttt----..|
|ttttttttttttttttt....b.|
|ttttttttttttttttt------|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|tttttttt.wwwttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|---tttttttttttttttttttt|
|..Btttttttttttttttttttt|
|e.|tttttttttttttttttttt|
L-----------------------J
)";

// A rating as `tarso-levels rate` prints it, so that a failed comparison shows every figure.
QString ratingText(int level, const std::optional<difficulty::LevelRating> &rating)
{
    return rating ? difficulty::ratingLine(level, *rating) : QStringLiteral("not rated");
}

// The targets as the test names them: the level text's symbol, the cell and how it is reached.
QStringList described(const std::vector<proof::TargetReach> &targets)
{
    QStringList described;
    for (const proof::TargetReach &target : targets) {
        const QString reach = target.reach == proof::TargetReach::Reach::Reached      ? QStringLiteral("reached")
                              : target.reach == proof::TargetReach::Reach::OutOfReach ? QStringLiteral("out of reach")
                                                                                      : QStringLiteral("not found");
        described.append(QStringLiteral("%1 at %2: %3").arg(*symbolForCode(target.code)).arg(target.cell).arg(reach));
    }
    return described;
}

// What playing `route` from the start of `level` shows, in order: the dialogs, and a line for
// each step that does not take the head onto the cell it names. Nothing at all for a route that
// keeps to its cells without losing a life or ending the level.
QStringList playedRoute(const std::vector<TLevel> &records, int level, const std::vector<proof::RouteStep> &route)
{
    headless::NotedGame game(records, proof::DefaultSeed);
    game.start(level);
    game.takeDialogs();
    QStringList shown;
    for (const proof::RouteStep &step : route) {
        if (step.key != 0)
            game.key(step.key);
        if (step.headCell != game.state.HeadCell + game.state.Direction)
            shown.append(QStringLiteral("off the route before cell %1").arg(step.headCell));
        game.tick();
        shown.append(game.takeDialogs());
    }
    return shown;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<proof::TargetReach>)
Q_DECLARE_METATYPE(std::optional<difficulty::LevelRating>)

class LevelProofTest : public QObject {
    Q_OBJECT

private slots:
    void theSolutionShownIsAReplayThatCompletesTheLevel_data();
    void theSolutionShownIsAReplayThatCompletesTheLevel();
    void refusesWhatIsNoLevelToPlay_data();
    void refusesWhatIsNoLevelToPlay();
    void reportsTheFaultsThatConcernTheRecord_data();
    void reportsTheFaultsThatConcernTheRecord();
    void stockLevelHasTheStoredRouteWhichCompletesIt_data();
    void stockLevelHasTheStoredRouteWhichCompletesIt();
    void restoredPositionPlaysOnAsBefore();
    void reportsNoRouteWhereTheWormCannotSurvive();
    void reachesTheTargetsByTheGamesRules_data();
    void reachesTheTargetsByTheGamesRules();
    void cancelledProofReportsNothing();
    void stoppedSearchFindsNoRoute_data();
    void stoppedSearchFindsNoRoute();
    void stoppedRatingPlaysNoTick();
    void reportOfABoardFullOfKeysStaysShort();
    void reportTellsTheVerdictAndTheFaults_data();
    void reportTellsTheVerdictAndTheFaults();
};

void LevelProofTest::refusesWhatIsNoLevelToPlay_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<TLevel>("workingCopy");
    QTest::addColumn<QString>("reason");

    const std::vector<TLevel> records = test::titleAndTwoLevels();
    QTest::newRow("the title picture") << 0 << records[0] << editor::ProofOfTitle;
    QTest::newRow("a level without a worm") << 1 << NewLevelTemplate() << editor::ProofWithoutWorm;
    QTest::newRow("a record beyond the table") << 3 << records[2] << editor::proofOfMissingLevel(3, 2);
}

void LevelProofTest::refusesWhatIsNoLevelToPlay()
{
    QFETCH(int, record);
    QFETCH(TLevel, workingCopy);
    QFETCH(QString, reason);

    const auto result = proved(test::titleAndTwoLevels(), record, workingCopy);
    QVERIFY(result);
    QCOMPARE(result->verdict, Verdict::Refused);
    QCOMPARE(result->refusal, reason);
    QCOMPARE(result->faults, QStringList());
    QCOMPARE(ratingText(record, result->rating), QStringLiteral("not rated"));
}

void LevelProofTest::reportsTheFaultsThatConcernTheRecord_data()
{
    QTest::addColumn<std::vector<TLevel>>("records");
    QTest::addColumn<TLevel>("workingCopy");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("faults");

    const std::vector<TLevel> sound = test::titleAndTwoLevels();
    TLevel openBorder = sound[1];
    openBorder.cell(26) = Floor;
    QTest::newRow("a border cell without a wall keeps the level from play")
        << sound << openBorder << Verdict::Unplayable
        << QStringList{QStringLiteral("record 1, cell 26: border cell holds code 0, not a wall")};

    TLevel laterPassword = sound[1];
    laterPassword.Password.assign("ZWEI");
    QTest::newRow("the password of a later level comes with the route")
        << sound << laterPassword << Verdict::Solvable
        << QStringList{QStringLiteral("record 2: password \"ZWEI\" is already the password of record 1, "
                                      "so this level can never be reached by it")};

    std::vector<TLevel> otherBroken = sound;
    otherBroken[2].cell(26) = Floor;
    QTest::newRow("the fault of another level is not this one's")
        << otherBroken << sound[1] << Verdict::Solvable << QStringList{};
}

void LevelProofTest::reportsTheFaultsThatConcernTheRecord()
{
    QFETCH(std::vector<TLevel>, records);
    QFETCH(TLevel, workingCopy);
    QFETCH(Verdict, verdict);
    QFETCH(QStringList, faults);

    const auto result = proved(records, 1, workingCopy);
    QVERIFY(result);
    QCOMPARE(result->faults, faults);
    QCOMPARE(result->verdict, verdict);
    // Where the board or the worm is at fault the players would play the guards for damaged
    // files rather than the level; a password spoils no play.
    QCOMPARE(result->rating.has_value(), verdict != Verdict::Unplayable);
}

void LevelProofTest::stockLevelHasTheStoredRouteWhichCompletesIt_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1, the clock runs down") << 1;
    QTest::newRow("level 13, the exit is eaten") << 13;
    QTest::newRow("level 40, the last") << 40;
}

// The route is the one `tarso-levels route` stores, and played by the game's rules it loses no
// life, passes the cells it names, and its last step completes the level. The rating is the one
// `tarso-levels rate` gives.
void LevelProofTest::stockLevelHasTheStoredRouteWhichCompletesIt()
{
    QFETCH(int, level);
    const std::vector<TLevel> records = stockRecords();

    const auto result = proved(records, level, records[std::size_t(level)]);
    QVERIFY(result);
    QCOMPARE(result->verdict, Verdict::Solvable);
    QCOMPARE(result->faults, QStringList());
    QCOMPARE(proof::playEvents(result->route), storedRoute(level));
    const std::optional<difficulty::LevelRating> rated = difficulty::rateLevel(records, level);
    QVERIFY(rated);
    QCOMPARE(ratingText(level, result->rating), ratingText(level, rated));

    headless::NotedGame game(records, proof::DefaultSeed);
    game.start(level);
    game.takeDialogs();
    for (int step = 0; step < result->steps(); ++step) {
        QCOMPARE(game.state.LevelNo, level);
        QCOMPARE(game.takeDialogs(), QStringList());
        const proof::RouteStep &next = result->route[std::size_t(step)];
        if (next.key != 0)
            game.key(next.key);
        QCOMPARE(next.headCell, game.state.HeadCell + game.state.Direction);
        game.tick();
    }
    const QString completed =
        level < int(records.size()) - 1 ? QStringLiteral("result:%1").arg(level + 1) : QStringLiteral("gameover");
    QCOMPARE(game.takeDialogs(), QStringList{completed});
    QVERIFY(game.state.Lives >= 3);
}

// The search comes back to a position to try another move there: from it the game plays on as
// it did the first time, down to the food it draws (the next level's food at the end).
void LevelProofTest::restoredPositionPlaysOnAsBefore()
{
    const QStringList events = storedRoute(1);
    QVERIFY(!events.isEmpty());
    headless::NotedGame game(stockRecords(), proof::DefaultSeed);
    game.start(1);
    game.takePlaced();
    const headless::NotedGame::Position start = game.position();

    const auto playRoute = [&game, &events] {
        QStringList trace;
        for (const QString &event : events) {
            if (event == u"tick")
                game.tick();
            else
                game.key(event.section(u' ', 1).toInt());
            const game::GameState &state = game.state;
            trace.append(QStringLiteral("level %1 head %2 score %3 clock %4 placed %5")
                             .arg(state.LevelNo)
                             .arg(state.HeadCell)
                             .arg(state.Score)
                             .arg(state.Clock)
                             .arg(game.takePlaced().size()));
        }
        return std::pair(trace, game.state.Board);
    };
    const auto firstTime = playRoute();
    QCOMPARE(game.state.LevelNo, 2);
    game.restore(start);
    QCOMPARE(game.state.LevelNo, 1);
    QCOMPARE(playRoute(), firstTime);
}

void LevelProofTest::reportsNoRouteWhereTheWormCannotSurvive()
{
    const TLevel walledIn = test::levelFromText(WalledInLevel);
    std::vector<TLevel> records = test::titleAndTwoLevels();
    const auto result = proved(records, 1, walledIn);
    QVERIFY(result);
    QCOMPARE(result->faults, QStringList());
    QCOMPARE(result->verdict, Verdict::NoRoute);
    QCOMPARE(result->steps(), 0);
    // The players can play it all the same: the working copy, not the record it replaces.
    records[1] = walledIn;
    QVERIFY(result->rating);
    QCOMPARE(ratingText(1, result->rating), ratingText(1, difficulty::rateLevel(records, 1)));
}

void LevelProofTest::reachesTheTargetsByTheGamesRules_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QStringList>("targets");
    // The exit the route on the board leads to; 0 where it is the route that runs the clock down.
    QTest::addColumn<int>("shownRouteExit");

    QTest::newRow("the exit in the open") << QString::fromUtf16(ExitInTheOpen) << Verdict::Solvable
                                          << QStringList{QStringLiteral("e at 81: reached")} << 81;
    QTest::newRow("the exit behind a door whose key can be reached")
        << QString::fromUtf16(ExitBehindADoor) << Verdict::Solvable
        << QStringList{QStringLiteral("e at 71: reached"), QStringLiteral("B at 120: reached"),
                       QStringLiteral("b at 380: reached")}
        << 71;
    QTest::newRow("the key walled in") << QString::fromUtf16(KeyWalledIn) << Verdict::Solvable
                                       << QStringList{QStringLiteral("e at 71: out of reach"),
                                                      QStringLiteral("B at 120: out of reach"),
                                                      QStringLiteral("b at 380: out of reach")}
                                       << 0;
    QTest::newRow("no exit") << QString::fromUtf16(DoorWithoutExit) << Verdict::Solvable
                             << QStringList{QStringLiteral("B at 120: reached"), QStringLiteral("b at 380: reached")}
                             << 0;
    QTest::newRow("a key that cannot be left alive opens nothing")
        << QString::fromUtf16(KeyInPoison) << Verdict::Solvable
        << QStringList{QStringLiteral("e at 71: out of reach"), QStringLiteral("B at 120: out of reach"),
                       QStringLiteral("b at 380: reached")}
        << 0;
    QTest::newRow("an arrow out of the exit's room leads nobody in")
        << QString::fromUtf16(ArrowOutOfTheRoom) << Verdict::Solvable
        << QStringList{QStringLiteral("e at 71: out of reach")} << 0;
    QTest::newRow("the worm cannot survive, the exit ends the level")
        << QString::fromUtf16(ClockFieldExit) << Verdict::Solvable
        << QStringList{QStringLiteral("b at 131: reached"), QStringLiteral("B at 429: reached"),
                       QStringLiteral("e at 452: reached")}
        << 452;
    QTest::newRow("a way on the board that the worm cannot take")
        << QString::fromUtf16(ClockFieldTrap) << Verdict::NoRoute
        << QStringList{QStringLiteral("b at 73: reached"), QStringLiteral("B at 429: not found"),
                       QStringLiteral("e at 452: not found")}
        << 0;
}

// Each target reached has a route of its own that the game plays onto it without losing a life,
// and the board shows the way to the exit wherever there is one; the verdict counts that way.
void LevelProofTest::reachesTheTargetsByTheGamesRules()
{
    QFETCH(QString, text);
    QFETCH(Verdict, verdict);
    QFETCH(QStringList, targets);
    QFETCH(int, shownRouteExit);
    const TLevel level = test::levelFromText(text);
    const std::vector<TLevel> records{NewLevelTemplate(), level};
    LevelTable table{};
    const int lastLevel = loadLevelTable(table, records);

    // On this thread, so that no wait bounds a search that a sanitizer build runs slowly.
    const std::optional<LevelProofResult> result = editor::proveLevel(table, lastLevel, 1, level);

    QVERIFY(result);
    QCOMPARE(result->verdict, verdict);
    QCOMPARE(described(result->targets), targets);
    for (const proof::TargetReach &target : result->targets) {
        if (target.reach != proof::TargetReach::Reach::Reached)
            continue;
        QCOMPARE(target.route.back().headCell, target.cell);
        // The one level of the file ends the game when its exit is eaten.
        const QStringList shown = target.code == Exit ? QStringList{QStringLiteral("gameover")} : QStringList{};
        QCOMPARE(playedRoute(records, 1, target.route), shown);
    }
    if (shownRouteExit == 0) {
        QCOMPARE(result->routeShown(), result->route);
    } else {
        QCOMPARE(result->routeShown().back().headCell, shownRouteExit);
        QCOMPARE(playedRoute(records, 1, result->routeShown()), QStringList{QStringLiteral("gameover")});
    }
    if (verdict != Verdict::Solvable)
        return;
    QCOMPARE(playedRoute(records, 1, result->route), QStringList{QStringLiteral("gameover")});
    // The verdict counts the steps of the route drawn, and says how it completes the level.
    const int steps = int(result->routeShown().size());
    const QString verdictLine =
        shownRouteExit == 0
            ? QStringLiteral("Level ist lösbar: Der Wurm überlebt %1 Schritte ohne Verlust eines Lebens, bis die Zeit "
                             "abgelaufen ist.")
                  .arg(steps)
            : QStringLiteral("Level ist lösbar: Der Wurm erreicht den Ausgang in %1 Schritten ohne Verlust eines Lebens.")
                  .arg(steps);
    QCOMPARE(editor::proofReport(*result).text.section(u'\r', 0, 0), verdictLine);
}

// A second proof's answer comes after anything the cancelled one could have sent off, so
// when it alone arrives, the cancelled one reported nothing.
void LevelProofTest::cancelledProofReportsNothing()
{
    LevelTable table{};
    const int lastLevel = loadLevelTable(table, stockRecords());
    LevelProof proof;
    QSignalSpy finished(&proof, &LevelProof::finished);

    proof.start(table, lastLevel, 1, table[1]);
    QVERIFY(proof.isRunning());
    proof.cancel();
    QVERIFY(!proof.isRunning());

    proof.start(table, lastLevel, 13, table[13]);
    QVERIFY(finished.wait(AnswerTimeoutMs));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(proof::playEvents(finished.first().first().value<LevelProofResult>().route), storedRoute(13));
    QVERIFY(!proof.isRunning());
}

void LevelProofTest::stoppedSearchFindsNoRoute_data()
{
    QTest::addColumn<int>("goal");
    QTest::newRow("the level completed") << 0;
    QTest::newRow("the key in the open") << 380;
    QTest::newRow("the exit behind the door") << 71;
}

// Every search heeds the request before its first move, however near its goal.
void LevelProofTest::stoppedSearchFindsNoRoute()
{
    QFETCH(int, goal);
    const std::vector<TLevel> records{NewLevelTemplate(), test::levelFromText(ExitBehindADoor)};
    std::stop_source stopSource;
    stopSource.request_stop();

    QVERIFY(!proof::searchRoute(records, 1, proof::DefaultSeed, proof::RouteGoal{goal}, proof::RouteMoveBudget,
                                stopSource.get_token()));
}

// A cancelled proof waits for its thread, so the rating heeds the request before every tick of a
// try, not only between tries.
void LevelProofTest::stoppedRatingPlaysNoTick()
{
    const std::vector<TLevel> records{NewLevelTemplate(), test::levelFromText(ExitInTheOpen)};
    std::stop_source stopSource;
    stopSource.request_stop();

    const difficulty::TryResult stopped = difficulty::SimulatedPlayer(difficulty::PlayerKind::Cautious)
                                              .play(records, 1, difficulty::DefaultFirstSeed, stopSource.get_token());
    QCOMPARE(stopped.steps, 0);
    QCOMPARE(ratingText(1, difficulty::rateLevel(records, 1, {}, stopSource.get_token())), QStringLiteral("not rated"));
}

// The box shows the verdict, the rating and a dozen targets, and sums up the rest, whatever the
// board holds.
void LevelProofTest::reportOfABoardFullOfKeysStaysShort()
{
    const TLevel level = test::levelFromText(QString::fromUtf16(FullOfKeys));
    const std::vector<TLevel> records{NewLevelTemplate(), level};
    LevelTable table{};
    const int lastLevel = loadLevelTable(table, records);
    const std::optional<LevelProofResult> result = editor::proveLevel(table, lastLevel, 1, level);
    QVERIFY(result);
    QVERIFY(result->targets.size() > 400);

    const QStringList lines = editor::proofReport(*result).text.split(u'\r');
    QVERIFY2(lines.size() <= 20, qPrintable(QString::number(lines.size())));
    QVERIFY(lines.last().startsWith(QStringLiteral("… und %1 weitere, ").arg(result->targets.size() - 12)));
}

void LevelProofTest::reportTellsTheVerdictAndTheFaults_data()
{
    using Icon = editor::EditorDialogs::Icon;
    using Reach = proof::TargetReach::Reach;
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<std::vector<proof::TargetReach>>("targets");
    QTest::addColumn<std::optional<difficulty::LevelRating>>("rating");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const QStringList none;
    const std::vector<proof::TargetReach> noTargets;
    const std::optional<difficulty::LevelRating> unrated;
    const QStringList password{QStringLiteral("record 1: password \"EINS\" is also the password of record 2")};
    QTest::newRow("refused") << int(Verdict::Refused) << none << noTargets << unrated << int(Icon::Error)
                             << editor::ProofWithoutWorm;
    QTest::newRow("faults") << int(Verdict::Unplayable) << QStringList{QStringLiteral("record 1, cell 26: open border")}
                            << noTargets << unrated << int(Icon::Error)
                            << QStringLiteral("Der Level hat Fehler:\r\rrecord 1, cell 26: open border");
    // The route found runs the clock down in 240 steps; where an exit is reached, the board
    // shows the way to it, and the verdict counts that.
    const QString survives = QStringLiteral(
        "Level ist lösbar: Der Wurm überlebt 240 Schritte ohne Verlust eines Lebens, bis die Zeit abgelaufen ist.");
    QTest::newRow("solvable by surviving") << int(Verdict::Solvable) << none << noTargets << unrated
                                           << int(Icon::Information) << survives;
    QTest::newRow("solvable by surviving, with a password fault")
        << int(Verdict::Solvable) << password << noTargets << unrated << int(Icon::Warning)
        << survives + QStringLiteral("\r\r") + password.first();
    QTest::newRow("no route") << int(Verdict::NoRoute) << none << noTargets << unrated << int(Icon::Warning)
                              << QStringLiteral("In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust "
                                                "eines Lebens schafft.");

    const auto reached = [](int cell, quint8 code, int steps) {
        return proof::TargetReach{cell, code, Reach::Reached, std::vector<proof::RouteStep>(std::size_t(steps))};
    };
    QTest::newRow("solvable by the exit in 42 steps, not the clock's 240, every target reached")
        << int(Verdict::Solvable) << none
        << std::vector<proof::TargetReach>{reached(71, Exit, 42), reached(120, BlueDoor, 1), reached(380, BlueKey, 12)}
        << unrated << int(Icon::Information)
        << QStringLiteral("Level ist lösbar: Der Wurm erreicht den Ausgang in 42 Schritten ohne Verlust eines Lebens.\r\r"
                          "Ausgang (Feld 71, Zeile 2, Spalte 20): erreichbar in 42 Schritten.\r"
                          "Tür blau (Feld 120, Zeile 4, Spalte 19): erreichbar in 1 Schritt.\r"
                          "Schlüssel blau (Feld 380, Zeile 15, Spalte 4): erreichbar in 12 Schritten.");
    QTest::newRow("solvable by the exit in front of the worm")
        << int(Verdict::Solvable) << none << std::vector<proof::TargetReach>{reached(262, Exit, 1)} << unrated
        << int(Icon::Information)
        << QStringLiteral("Level ist lösbar: Der Wurm erreicht den Ausgang in 1 Schritt ohne Verlust eines Lebens.\r\r"
                          "Ausgang (Feld 262, Zeile 10, Spalte 11): erreichbar in 1 Schritt.");
    QTest::newRow("solvable by surviving, a target walled in, a password fault")
        << int(Verdict::Solvable) << password
        << std::vector<proof::TargetReach>{{82, VioletDoor, Reach::OutOfReach, {}}, reached(499, VioletKey, 300)}
        << unrated << int(Icon::Warning)
        << survives + QStringLiteral("\r\r"
                          "Tür violett (Feld 82, Zeile 3, Spalte 6): nicht erreichbar.\r"
                          "Schlüssel violett (Feld 499, Zeile 19, Spalte 23): erreichbar in 300 Schritten.\r\r")
               + password.first();
    QTest::newRow("no route, naming the first target no route reaches")
        << int(Verdict::NoRoute) << none
        << std::vector<proof::TargetReach>{reached(73, OrangeKey, 20),
                                           {429, OrangeDoor, Reach::NotFound, {}},
                                           {452, Exit, Reach::OutOfReach, {}}}
        << unrated << int(Icon::Warning)
        << QStringLiteral(
               "In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust eines Lebens schafft.\r"
               "Als Erstes auf dem Spielfeld nicht erreicht: Tür orange (Feld 429, Zeile 17, Spalte 3).\r\r"
               "Schlüssel orange (Feld 73, Zeile 2, Spalte 22): erreichbar in 20 Schritten.\r"
               "Tür orange (Feld 429, Zeile 17, Spalte 3): in der Suchgrenze kein Weg gefunden.\r"
               "Ausgang (Feld 452, Zeile 18, Spalte 1): nicht erreichbar.");

    // Beyond a dozen targets the rest are summed up, with how many of them no way reaches.
    std::vector<proof::TargetReach> fourteen;
    QStringList listed;
    for (int key = 0; key < 12; ++key) {
        fourteen.push_back(reached(27 + key, BlueKey, 1));
        listed << QStringLiteral("Schlüssel blau (Feld %1, Zeile 1, Spalte %2): erreichbar in 1 Schritt.").arg(27 + key).arg(key + 1);
    }
    std::vector<proof::TargetReach> fourteenReached = fourteen;
    fourteenReached.insert(fourteenReached.end(), {reached(40, BlueKey, 2), reached(41, BlueKey, 3)});
    fourteen.insert(fourteen.end(), {reached(40, BlueKey, 2), {41, BlueKey, Reach::OutOfReach, {}}});
    const QString fourteenShown = survives + QStringLiteral("\r\r") + listed.join(u'\r');
    QTest::newRow("fourteen targets, all reached: two summed up")
        << int(Verdict::Solvable) << none << fourteenReached << unrated << int(Icon::Information)
        << fourteenShown + QStringLiteral("\r… und 2 weitere, alle erreichbar.");
    QTest::newRow("fourteen targets, the last walled in: two summed up, one of them not reached")
        << int(Verdict::Solvable) << none << fourteen << unrated << int(Icon::Warning)
        << fourteenShown + QStringLiteral("\r… und 2 weitere, davon 1 nicht erreicht.");

    // The rating stands under the verdict and leaves the icon as the verdict has it.
    const difficulty::LevelRating middling{
        .tries = 30, .cautiousCompleted = 19, .greedyCompleted = 7, .medianStepsOfDeaths = 120, .rating = 6};
    const difficulty::LevelRating hardest{
        .tries = 30, .cautiousCompleted = 0, .greedyCompleted = 0, .medianStepsOfDeaths = 2, .rating = 10};
    QTest::newRow("solvable, rated, a target and a password fault")
        << int(Verdict::Solvable) << password << std::vector<proof::TargetReach>{reached(71, Exit, 42)}
        << std::optional(middling) << int(Icon::Warning)
        << QStringLiteral("Level ist lösbar: Der Wurm erreicht den Ausgang in 42 Schritten ohne Verlust eines Lebens.\r\r"
                          "Schwierigkeit 6 von 10, aus den Versuchen zweier simulierter Spieler: Der vorsichtige "
                          "schafft den Level in 19 von 30, der gierige in 7 von 30.\r\r"
                          "Ausgang (Feld 71, Zeile 2, Spalte 20): erreichbar in 42 Schritten.\r\r")
               + password.first();
    QTest::newRow("no route, rated")
        << int(Verdict::NoRoute) << none
        << std::vector<proof::TargetReach>{{452, Exit, Reach::OutOfReach, {}}}
        << std::optional(hardest) << int(Icon::Warning)
        << QStringLiteral(
               "In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust eines Lebens schafft.\r"
               "Als Erstes auf dem Spielfeld nicht erreicht: Ausgang (Feld 452, Zeile 18, Spalte 1).\r\r"
               "Schwierigkeit 10 von 10, aus den Versuchen zweier simulierter Spieler: Der vorsichtige schafft "
               "den Level in 0 von 30, der gierige in 0 von 30.\r\r"
               "Ausgang (Feld 452, Zeile 18, Spalte 1): nicht erreichbar.");
}

void LevelProofTest::reportTellsTheVerdictAndTheFaults()
{
    QFETCH(int, verdict);
    QFETCH(QStringList, faults);
    QFETCH(std::vector<proof::TargetReach>, targets);
    QFETCH(std::optional<difficulty::LevelRating>, rating);
    LevelProofResult result;
    result.verdict = LevelProofResult::Verdict(verdict);
    result.refusal = editor::ProofWithoutWorm;
    result.faults = faults;
    result.targets = targets;
    result.rating = rating;
    if (result.verdict == LevelProofResult::Verdict::Solvable)
        result.route = std::vector<proof::RouteStep>(240);

    const editor::ProofReport report = editor::proofReport(result);

    QTEST(int(report.icon), "icon");
    QTEST(report.text, "text");
}

void LevelProofTest::theSolutionShownIsAReplayThatCompletesTheLevel_data()
{
    QTest::addColumn<int>("level");
    for (const int level : {1, 10, 22, 35, 40})
        QTest::newRow(qPrintable(QStringLiteral("stock level %1").arg(level))) << level;
}

// The report's "Lösung zeigen" plays the route the board shows as a replay of the stock file:
// it takes the worm through the level without a death.
void LevelProofTest::theSolutionShownIsAReplayThatCompletesTheLevel()
{
    QFETCH(int, level);
    const std::vector<TLevel> records = stockRecords();
    LevelTable table{};
    const int lastLevel = loadLevelTable(table, records);
    const LevelProofResult result = editor::proveLevel(table, lastLevel, level, table[std::size_t(level)]);
    QCOMPARE(result.verdict, LevelProofResult::Verdict::Solvable);
    const QByteArray levelFile = levelBytes(records);
    const QByteArray solution = editor::solutionReplay(result, levelFile, level);
    const replay::ReplayReading reading = replay::readReplay(solution);
    QCOMPARE(reading.error, QString());
    const replay::ReplayOutcome outcome = replay::playReplay(levelFile, reading.replay);
    QCOMPARE(outcome.error, QString());
    QCOMPARE(outcome.end.lives, 3);
    QVERIFY2(outcome.end.level == level + 1 || (level == lastLevel && outcome.end.state == replay::ReplayEnd::State::Over),
             qPrintable(QStringLiteral("ended on level %1").arg(outcome.end.level)));
    QCOMPARE(outcome.end.ticks, qint64(result.routeShown().size()));
}

QTEST_GUILESS_MAIN(LevelProofTest)
#include "tst_levelproof.moc"
