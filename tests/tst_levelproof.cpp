#include "cellcodes.h"
#include "editormessages.h"
#include "headlessgame.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "levelproof.h"
#include "proofreport.h"
#include "routeplanner.h"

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

} // namespace

class LevelProofTest : public QObject {
    Q_OBJECT

private slots:
    void refusesWhatIsNoLevelToPlay_data();
    void refusesWhatIsNoLevelToPlay();
    void reportsTheFaultsThatConcernTheRecord_data();
    void reportsTheFaultsThatConcernTheRecord();
    void stockLevelHasTheStoredRouteWhichCompletesIt_data();
    void stockLevelHasTheStoredRouteWhichCompletesIt();
    void restoredPositionPlaysOnAsBefore();
    void reportsNoRouteWhereTheWormCannotSurvive();
    void cancelledProofReportsNothing();
    void stoppedSearchFindsNoRoute();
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
}

void LevelProofTest::stockLevelHasTheStoredRouteWhichCompletesIt_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("level 1, the clock runs down") << 1;
    QTest::newRow("level 13, the exit is eaten") << 13;
    QTest::newRow("level 40, the last") << 40;
}

// The route is the one `tarso-levels route` stores, and played by the game's rules it loses no
// life, passes the cells it names, and its last step completes the level.
void LevelProofTest::stockLevelHasTheStoredRouteWhichCompletesIt()
{
    QFETCH(int, level);
    const std::vector<TLevel> records = stockRecords();

    const auto result = proved(records, level, records[std::size_t(level)]);
    QVERIFY(result);
    QCOMPARE(result->verdict, Verdict::Solvable);
    QCOMPARE(result->faults, QStringList());
    QCOMPARE(proof::playEvents(result->route), storedRoute(level));

    proof::HeadlessGame game(records, proof::DefaultSeed);
    game.start(level);
    game.takeDialogs();
    for (int step = 0; step < result->steps(); ++step) {
        QCOMPARE(game.state().LevelNo, level);
        QCOMPARE(game.takeDialogs(), QStringList());
        const proof::RouteStep &next = result->route[std::size_t(step)];
        if (next.key != 0)
            game.key(next.key);
        QCOMPARE(next.headCell, game.state().HeadCell + game.state().Direction);
        game.tick();
    }
    const QString completed =
        level < int(records.size()) - 1 ? QStringLiteral("result:%1").arg(level + 1) : QStringLiteral("gameover");
    QCOMPARE(game.takeDialogs(), QStringList{completed});
    QVERIFY(game.state().Lives >= 3);
}

// The search comes back to a position to try another move there: from it the game plays on as
// it did the first time, down to the food it draws (the next level's food at the end).
void LevelProofTest::restoredPositionPlaysOnAsBefore()
{
    const QStringList events = storedRoute(1);
    QVERIFY(!events.isEmpty());
    proof::HeadlessGame game(stockRecords(), proof::DefaultSeed);
    game.start(1);
    game.takePlaced();
    const proof::HeadlessGame::Position start = game.position();

    const auto playRoute = [&game, &events] {
        QStringList trace;
        for (const QString &event : events) {
            if (event == u"tick")
                game.tick();
            else
                game.key(event.section(u' ', 1).toInt());
            const game::GameState &state = game.state();
            trace.append(QStringLiteral("level %1 head %2 score %3 clock %4 placed %5")
                             .arg(state.LevelNo)
                             .arg(state.HeadCell)
                             .arg(state.Score)
                             .arg(state.Clock)
                             .arg(game.takePlaced().size()));
        }
        return std::pair(trace, game.state().Board);
    };
    const auto firstTime = playRoute();
    QCOMPARE(game.state().LevelNo, 2);
    game.restore(start);
    QCOMPARE(game.state().LevelNo, 1);
    QCOMPARE(playRoute(), firstTime);
}

void LevelProofTest::reportsNoRouteWhereTheWormCannotSurvive()
{
    const TLevel walledIn = test::levelFromText(WalledInLevel);
    const auto result = proved({NewLevelTemplate(), walledIn}, 1, walledIn);
    QVERIFY(result);
    QCOMPARE(result->faults, QStringList());
    QCOMPARE(result->verdict, Verdict::NoRoute);
    QCOMPARE(result->steps(), 0);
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

void LevelProofTest::stoppedSearchFindsNoRoute()
{
    std::stop_source stopSource;
    stopSource.request_stop();
    QVERIFY(!proof::planRoute(stockRecords(), 1, proof::DefaultSeed, stopSource.get_token()));
}

void LevelProofTest::reportTellsTheVerdictAndTheFaults_data()
{
    using Icon = editor::EditorDialogs::Icon;
    QTest::addColumn<int>("verdict");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    const QStringList none;
    const QStringList password{QStringLiteral("record 1: password \"EINS\" is also the password of record 2")};
    QTest::newRow("refused") << int(Verdict::Refused) << none << int(Icon::Error) << editor::ProofWithoutWorm;
    QTest::newRow("faults") << int(Verdict::Unplayable) << QStringList{QStringLiteral("record 1, cell 26: open border")}
                            << int(Icon::Error)
                            << QStringLiteral("Der Level hat Fehler:\r\rrecord 1, cell 26: open border");
    QTest::newRow("solvable") << int(Verdict::Solvable) << none << int(Icon::Information)
                              << QStringLiteral("Level ist lösbar: 3 Schritte ohne Verlust eines Lebens.");
    QTest::newRow("solvable, with a password fault")
        << int(Verdict::Solvable) << password << int(Icon::Warning)
        << QStringLiteral("Level ist lösbar: 3 Schritte ohne Verlust eines Lebens.\r\r") + password.first();
    QTest::newRow("no route") << int(Verdict::NoRoute) << none << int(Icon::Warning)
                              << QStringLiteral("In der Suchgrenze wurde kein Weg gefunden, der den Level ohne Verlust "
                                                "eines Lebens schafft.");
}

void LevelProofTest::reportTellsTheVerdictAndTheFaults()
{
    QFETCH(int, verdict);
    QFETCH(QStringList, faults);
    LevelProofResult result;
    result.verdict = LevelProofResult::Verdict(verdict);
    result.refusal = editor::ProofWithoutWorm;
    result.faults = faults;
    if (result.verdict == LevelProofResult::Verdict::Solvable)
        result.route = {{0, 262}, {0, 261}, {0, 260}};

    const editor::ProofReport report = editor::proofReport(result);

    QTEST(int(report.icon), "icon");
    QTEST(report.text, "text");
}

QTEST_GUILESS_MAIN(LevelProofTest)
#include "tst_levelproof.moc"
