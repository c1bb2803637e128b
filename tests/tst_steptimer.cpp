// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefixture.h"
#include "keycodes.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;
using test::GameFixture;

// Plays small scripts through GameFixture: "k38" presses the key with code 38, "t" is a tick of
// the step timer and "p" is the loss of focus. A step adds Direction to HeadCell: -1 is left, 1
// right, -25 up and 25 down, so the expected cells can be worked out by hand. Options are set
// before the game starts, as the level's start already depends on them.
class StepTimerTest : public QObject {
    Q_OBJECT

private slots:
    void keysBetweenTwoSteps_data();
    void keysBetweenTwoSteps();
    void letterKeysWhenChosen_data();
    void letterKeysWhenChosen();
    void keptTurn_data();
    void keptTurn();
    void firstKeyStartsTheWorm_data();
    void firstKeyStartsTheWorm();
    void countdownStartsTheWormByItself_data();
    void countdownStartsTheWormByItself();
    void countdownAfterADeathOnly_data();
    void countdownAfterADeathOnly();
    void levelStartAfterAnEnd_data();
    void levelStartAfterAnEnd();
    void pauseHoldsTheGameUntilAnyKey();
    void clockGoesDownOnEveryFourthTick();
    void theTickThatReachesZero_data();
    void theTickThatReachesZero();
    void keysDoNothingWhileNoGameRuns();
    void keyGivesTheNextHeading_data();
    void keyGivesTheNextHeading();
    void qtKeysBecomeTheirCodes_data();
    void qtKeysBecomeTheirCodes();

private:
    // Fetches script, direction, head and paused from the current row, so a test calling it needs
    // those four columns in its data.
    void playKeys(const PlayOptions &options);
};

void StepTimerTest::keysBetweenTwoSteps_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");
    QTest::addColumn<bool>("paused");

    // The worm starts at 263 moving left; every script ends with the ticks that show the result.
    QTest::newRow("no key: on it goes") << QStringLiteral("t") << -1 << 262 << false;
    // Up is -25: from 263 the worm goes to 238.
    QTest::newRow("a turn") << QStringLiteral("k38 t") << -25 << 238 << false;
    // Key 101 turns up to 238. Key 104 does not steer, so the second tick goes on up to 213.
    QTest::newRow("keypad 5 steers up, not keypad 8") << QStringLiteral("k101 t k104 t") << -25 << 213 << false;
    // Down to 288, left to 287, down to 312 and right to 313.
    QTest::newRow("keypad 2, 4 and 6") << QStringLiteral("k98 t k100 t k98 t k102 t") << 1 << 313 << false;
    QTest::newRow("only the first of two keys acts") << QStringLiteral("k38 k39 t") << -25 << 238 << false;
    QTest::newRow("turning twice takes two steps") << QStringLiteral("k38 t k39 t") << 1 << 239 << false;
    // Right is against the worm's last step and refused, but it still counts as this step's key,
    // so the up key after it comes too late.
    QTest::newRow("reversal refused but the key is used up") << QStringLiteral("k39 k38 t") << -1 << 262 << false;
    QTest::newRow("a letter first uses up the step's key") << QStringLiteral("k65 k38 t") << -1 << 262 << false;
    QTest::newRow("shift first likewise") << QStringLiteral("k16 k38 t") << -1 << 262 << false;
    // A pause is stored in Direction itself as 32, which is no step: the tick sees it, stops the
    // timer and leaves the worm on 263.
    QTest::newRow("space requests a pause, the tick holds") << QStringLiteral("k32 t") << 32 << 263 << true;
    // The second key takes back the request but does not turn the worm, which goes on left.
    QTest::newRow("space then another key withdraws the pause") << QStringLiteral("k32 k38 t") << -1 << 262 << false;
    QTest::newRow("resumed by a cursor key that also turns") << QStringLiteral("k32 t k38 t") << -25 << 238 << false;
    QTest::newRow("resumed by space, which is swallowed") << QStringLiteral("k32 t k32 t") << -1 << 262 << false;
    // The space that resumes also takes up the step's key, so the up key behind it has no effect
    // on this tick.
    QTest::newRow("resumed by space, the next key waits for the step")
        << QStringLiteral("k32 t k32 k38 t") << -1 << 262 << false;
    QTest::newRow("a key while paused resumes, a second one waits")
        << QStringLiteral("k32 t k38 k37 t") << -25 << 238 << false;
    QTest::newRow("focus lost: paused as by space") << QStringLiteral("p t") << 32 << 263 << true;
    // Losing focus is no key press: it gets through even when the step's key has been used.
    QTest::newRow("focus lost after the step's key: paused all the same")
        << QStringLiteral("k38 p t") << 32 << 263 << true;
    QTest::newRow("focus lost while paused: still paused") << QStringLiteral("k32 t p t") << 32 << 263 << true;
    QTest::newRow("focus lost, then any key resumes") << QStringLiteral("p t k65 t") << -1 << 262 << false;
}

void StepTimerTest::keysBetweenTwoSteps()
{
    // Default options: the letters do not steer and no turn is kept, as the rows expect.
    playKeys(PlayOptions{});
}

void StepTimerTest::letterKeysWhenChosen_data()
{
    QTest::addColumn<bool>("letterKeys");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");
    QTest::addColumn<bool>("paused");

    // Up to 238, left to 237, down to 262 and right to 263: a full square, back to the start.
    QTest::newRow("on: W, A, S and D steer as the cursor keys")
        << true << QStringLiteral("k87 t k65 t k83 t k68 t") << 1 << 263 << false;
    QTest::newRow("on: D against the last step refused") << true << QStringLiteral("k68 t") << -1 << 262 << false;
    QTest::newRow("on: P requests a pause") << true << QStringLiteral("k80 t") << 32 << 263 << true;
    QTest::newRow("on: resumed by P, which is swallowed")
        << true << QStringLiteral("k80 t k80 t") << -1 << 262 << false;
    QTest::newRow("on: paused by P, resumed by space") << true << QStringLiteral("k80 t k32 t") << -1 << 262 << false;
    QTest::newRow("off: W keeps the last step") << false << QStringLiteral("k87 t") << -1 << 262 << false;
    QTest::newRow("off: P is no pause") << false << QStringLiteral("k80 t") << -1 << 262 << false;
    // Without the option P is a key like any other, and any key ends a pause; as a letter it does
    // not turn the worm.
    QTest::newRow("off: paused by space, resumed by P")
        << false << QStringLiteral("k32 t k80 t") << -1 << 262 << false;
}

void StepTimerTest::letterKeysWhenChosen()
{
    QFETCH(bool, letterKeys);
    playKeys(PlayOptions{.letterKeys = letterKeys});
}

// Plays the current row's script with `options` and checks where it left the worm.
void StepTimerTest::playKeys(const PlayOptions &options)
{
    QFETCH(QString, script);
    QFETCH(int, direction);
    QFETCH(int, head);
    QFETCH(bool, paused);

    GameFixture game(test::titleAndTwoLevels());
    // Comes before the game starts, since waiting and the countdown take hold as the level is set
    // up.
    game.rules.setPlayOptions(options);
    game.playWithoutFood();
    game.run(script);
    QCOMPARE(int(game.state.Direction), direction);
    QCOMPARE(int(game.state.HeadCell), head);
    // A pause stops the timer and shows the banner, so the two are checked as a pair.
    QCOMPARE(!game.view.stepTimer, paused);
    QCOMPARE(game.view.banner, paused ? Banner::Pause : Banner::Hidden);
    // No dialog means the worm neither died nor completed the level on the way.
    QVERIFY(game.dialogs.shown.isEmpty());
}

void StepTimerTest::keptTurn_data()
{
    QTest::addColumn<bool>("bufferOneTurn");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");

    // The worm starts at 263 moving left.
    QTest::newRow("off: the second turn is lost") << false << QStringLiteral("k38 k39 t t") << -25 << 213;
    // The first tick turns up to 238, the second uses the kept key and goes right to 239.
    QTest::newRow("on: both turns happen") << true << QStringLiteral("k38 k39 t t") << 1 << 239;
    QTest::newRow("on: one turn is kept, a third is lost")
        << true << QStringLiteral("k38 k39 k37 t t") << 1 << 239;
    // The second up key changes nothing and leaves the one place free for the right key behind it.
    QTest::newRow("on: a repeat of the heading is not kept")
        << true << QStringLiteral("k38 k38 k39 t t") << 1 << 239;
    // Down is judged against the heading just chosen, up, not against the last step to the left.
    QTest::newRow("on: a turn back against the heading is not kept")
        << true << QStringLiteral("k38 k40 k39 t t") << 1 << 239;
    QTest::newRow("on: nor a key that does not steer")
        << true << QStringLiteral("k38 k16 k75 k39 t t") << 1 << 239;
    // The first tick goes up to 238 and makes the right key the next step's. Down can then be kept
    // in its place, so the next ticks lead to 239 and 264.
    QTest::newRow("on: the kept turn is the next step's key, the key after it is kept")
        << true << QStringLiteral("k38 k39 t k40 t t") << 25 << 264;
    QTest::newRow("on: a pause key after the step's key is lost")
        << true << QStringLiteral("k38 k32 t") << -25 << 238;
    // If the right key were still kept, it would take the step after the pause. The worm goes down
    // from 263 to 288 instead.
    QTest::newRow("on: a pause drops the kept turn")
        << true << QStringLiteral("k38 k39 p t k40 t") << 25 << 288;
    QTest::newRow("off: the key that withdraws a pause request is lost")
        << false << QStringLiteral("k32 k38 t t") << -1 << 261;
    // The first tick still goes left to 262, because the key only withdrew the pause; the turn
    // follows on the second, to 237.
    QTest::newRow("on: the key that withdraws a pause request is kept")
        << true << QStringLiteral("k32 k38 t t") << -25 << 237;
}

// Off, the rows of keysBetweenTwoSteps hold: one key per step, the rest lost.
void StepTimerTest::keptTurn()
{
    QFETCH(bool, bufferOneTurn);
    QFETCH(QString, script);
    QFETCH(int, direction);
    QFETCH(int, head);

    GameFixture game(test::titleAndTwoLevels());
    // Both options are named, so that the kept turn alone makes the difference between the rows.
    game.rules.setPlayOptions({.waitForFirstKey = false, .bufferOneTurn = bufferOneTurn});
    game.playWithoutFood();
    game.run(script);
    QCOMPARE(int(game.state.Direction), direction);
    QCOMPARE(int(game.state.HeadCell), head);
    QVERIFY(game.view.stepTimer);
    QVERIFY(game.dialogs.shown.isEmpty());
}

void StepTimerTest::firstKeyStartsTheWorm_data()
{
    QTest::addColumn<bool>("waitForFirstKey");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("clock");
    QTest::addColumn<bool>("waiting");

    // The worm starts at 263 moving left; four ticks make a second of the level clock.
    QTest::newRow("off: the worm moves at once") << false << QStringLiteral("t t t t") << -1 << 259 << 59 << false;
    QTest::newRow("on: no step and no second without a key")
        << true << QStringLiteral("t t t t") << -1 << 263 << 60 << true;
    // The two ticks before the key do nothing. The four after it are steps up, 263 - 100 = 163,
    // and make one second of the clock.
    QTest::newRow("on: a cursor key starts and turns the worm")
        << true << QStringLiteral("t t k38 t t t t") << -25 << 163 << 59 << false;
    QTest::newRow("on: keypad 2 likewise") << true << QStringLiteral("k98 t") << 25 << 288 << 60 << false;
    QTest::newRow("on: the start heading's own key") << true << QStringLiteral("k37 t") << -1 << 262 << 60 << false;
    // The key is refused as a turn but still ends the waiting, so the worm sets off to the left.
    QTest::newRow("on: a key back against the start heading starts it straight on")
        << true << QStringLiteral("k39 t") << -1 << 262 << 60 << false;
    // Neither space nor P nor the loss of focus turns the wait into a pause: the hint stays and
    // Direction is still -1.
    QTest::newRow("on: other keys, the pause keys too, leave it waiting")
        << true << QStringLiteral("k16 k75 k32 k80 k104 p t") << -1 << 263 << 60 << true;
    QTest::newRow("on: the starting key is the first step's key")
        << true << QStringLiteral("k38 k37 t") << -25 << 238 << 60 << false;
    // After the first step to 238 the keys work as usual: space holds the next tick, and the tick
    // behind it finds the timer stopped.
    QTest::newRow("on: a pause asked for at once holds after the first step")
        << true << QStringLiteral("k38 t k32 t t") << 32 << 238 << 60 << false;
}

void StepTimerTest::firstKeyStartsTheWorm()
{
    QFETCH(bool, waitForFirstKey);
    QFETCH(QString, script);
    QFETCH(int, direction);
    QFETCH(int, head);
    QFETCH(int, clock);
    QFETCH(bool, waiting);

    GameFixture game(test::titleAndTwoLevels());
    game.rules.setPlayOptions({.waitForFirstKey = waitForFirstKey, .bufferOneTurn = false});
    game.playWithoutFood();
    // Checked before any key: the hint and the running timer exclude each other from the start.
    QCOMPARE(game.view.waitingHint, waitForFirstKey);
    QCOMPARE(game.view.stepTimer, !waitForFirstKey);
    game.run(script);
    QCOMPARE(int(game.state.Direction), direction);
    QCOMPARE(int(game.state.HeadCell), head);
    QCOMPARE(game.state.Clock, clock);
    QCOMPARE(game.view.waitingHint, waiting);
    QCOMPARE(game.state.WaitingForFirstKey, waiting);
    // The timer stands for two reasons, the wait for a key and a pause, and runs otherwise.
    QCOMPARE(game.view.stepTimer, !waiting && direction != PauseRequest);
}

namespace {

QString ticks(int count)
{
    // The leading space lets the result follow a key directly: "k38" and ticks(2) make "k38 t t".
    return QStringLiteral(" t").repeated(count);
}

} // namespace

void StepTimerTest::countdownStartsTheWormByItself_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("shown"); // the countdown's number, 0 for none
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("clock");
    QTest::addColumn<bool>("paused");

    // The worm starts at 263 moving left; four ticks make a second, of the count and the clock.
    QTest::newRow("3 at the start") << QString() << 3 << -1 << 263 << 60 << false;
    // The number drops on the 4th, 8th and 12th tick, so three ticks still show 3 and eleven show
    // 1.
    QTest::newRow("3 for the first second") << ticks(3) << 3 << -1 << 263 << 60 << false;
    QTest::newRow("2 for the next") << ticks(4) << 2 << -1 << 263 << 60 << false;
    QTest::newRow("1 for the last") << ticks(11) << 1 << -1 << 263 << 60 << false;
    QTest::newRow("over after three seconds, the worm still standing") << ticks(12) << 0 << -1 << 263 << 60 << false;
    QTest::newRow("the tick after is the first step") << ticks(13) << 0 << -1 << 262 << 60 << false;
    // Sixteen ticks are twelve of counting and four steps, from 263 to 259; those four also take
    // the first second off the clock.
    QTest::newRow("and the clock goes from then on") << ticks(16) << 0 << -1 << 259 << 59 << false;
    // Two ticks and eleven more: the 13th is the first step, and it takes the key pressed during
    // the count.
    QTest::newRow("a key during the count is the first step's key")
        << QStringLiteral("t t k38") + ticks(11) << 0 << -25 << 238 << 60 << false;
    QTest::newRow("only the first key of the count counts")
        << QStringLiteral("k38 t k39") + ticks(12) << 0 << -25 << 238 << 60 << false;
    QTest::newRow("the pause key pauses the count") << QStringLiteral("t t t t t k32 t") << 0 << 32 << 263 << 60
                                                    << true;
    QTest::newRow("resumed, the count goes on where it stood")
        << QStringLiteral("t t t t t k32 t k38 t") << 2 << -25 << 263 << 60 << false;
    // The tick on which the pause takes hold is not counted: five before it and eight after it
    // make thirteen, twelve for the count and one step up to 238.
    QTest::newRow("resumed, the worm starts when the count is over")
        << QStringLiteral("t t t t t k32 t k38") + ticks(8) << 0 << -25 << 238 << 60 << false;
}

void StepTimerTest::countdownStartsTheWormByItself()
{
    QFETCH(QString, script);
    QFETCH(int, shown);
    QFETCH(int, direction);
    QFETCH(int, head);
    QFETCH(int, clock);
    QFETCH(bool, paused);

    GameFixture game(test::titleAndTwoLevels());
    // Chosen beside the wait for the first key, the count holds the worm, and no hint shows.
    game.rules.setPlayOptions({.waitForFirstKey = true, .startCountdown = true});
    game.playWithoutFood();
    game.run(script);
    QCOMPARE(game.view.countdown, shown);
    QCOMPARE(int(game.state.Direction), direction);
    QCOMPARE(int(game.state.HeadCell), head);
    QCOMPARE(game.state.Clock, clock);
    QCOMPARE(game.view.banner == Banner::Pause, paused);
    // The count runs on the step timer, so unlike the wait for a key it needs the timer to go on.
    QCOMPARE(game.view.stepTimer, !paused);
    QVERIFY(!game.view.waitingHint);
}

void StepTimerTest::levelStartAfterAnEnd_data()
{
    // `front` is put into the cell before the worm and `clockBefore` into the clock; together they
    // decide how the level ends on the next tick.
    QTest::addColumn<bool>("waitForFirstKey");
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("clockBefore");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<bool>("waiting");

    QTest::newRow("off: after a death the worm moves at once")
        << false << int(WallVertical) << 30 << QStringList{QStringLiteral("end:1")} << false;
    QTest::newRow("on: after a death the worm waits again")
        << true << int(WallVertical) << 30 << QStringList{QStringLiteral("end:1")} << true;
    QTest::newRow("on: the next level goes on at once")
        << true << 0 << 1 << QStringList{QStringLiteral("result:2")} << false;
    QTest::newRow("on: a death on the last second completes the level, on at once")
        << true << int(WallVertical) << 1 << QStringList{QStringLiteral("end:1"), QStringLiteral("result:2")}
        << false;
}

void StepTimerTest::levelStartAfterAnEnd()
{
    QFETCH(bool, waitForFirstKey);
    QFETCH(int, front);
    QFETCH(int, clockBefore);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, waiting);

    GameFixture game(test::titleAndTwoLevels());
    game.rules.setPlayOptions({.waitForFirstKey = waitForFirstKey, .bufferOneTurn = false});
    game.playWithoutFood();
    // Ends the wait where there is one. It is the start heading's own key, so the rows without a
    // wait are not changed by it.
    game.run(QStringLiteral("k37"));
    // The worm stands on 263 and heads left, so the next step enters cell 262.
    game.state.Board[262] = quint8(front);
    game.state.Clock = clockBefore;
    // A tick adds 250 ms, so the next one fills the second: a clock of 1 reaches zero on it, one
    // of 30 does not.
    game.state.TickMs = 750;
    game.run(QStringLiteral("t"));
    QCOMPARE(game.dialogs.shown, dialogs);
    QCOMPARE(game.view.waitingHint, waiting);
    QCOMPARE(game.view.stepTimer, !waiting);

    // Set up anew, the worm stands with its clock until a key, then goes its way.
    const int start = game.state.HeadCell;
    // Waiting, the four ticks change nothing. Otherwise they are four steps left and one second,
    // from 60 to 59.
    game.run(QStringLiteral("t t t t"));
    QCOMPARE(int(game.state.HeadCell), waiting ? start : start - 4);
    QCOMPARE(game.state.Clock, waiting ? 60 : 59);
    game.run(QStringLiteral("k38 t"));
    QCOMPARE(int(game.state.Direction), -25);
    QVERIFY(!game.view.waitingHint);
}

void StepTimerTest::countdownAfterADeathOnly_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("clockBefore");
    QTest::addColumn<bool>("counts");

    QTest::newRow("after a death it counts again") << int(WallVertical) << 30 << true;
    QTest::newRow("the next level goes on at once") << 0 << 1 << false;
    QTest::newRow("a death on the last second completes the level, on at once") << int(WallVertical) << 1 << false;
}

void StepTimerTest::countdownAfterADeathOnly()
{
    QFETCH(int, front);
    QFETCH(int, clockBefore);
    QFETCH(bool, counts);

    GameFixture game(test::titleAndTwoLevels());
    game.rules.setPlayOptions({.startCountdown = true});
    game.playWithoutFood();
    // Twelve ticks use up the count of the first start while the worm still stands on 263, so cell
    // 262 is the next it enters.
    game.run(ticks(12) + QStringLiteral(" k37"));
    game.state.Board[262] = quint8(front);
    game.state.Clock = clockBefore;
    game.state.TickMs = 750;
    game.run(QStringLiteral("t"));
    QCOMPARE(game.view.countdown, counts ? 3 : 0);
    // Runs in each row: after a death for the count, otherwise for the steps.
    QVERIFY(game.view.stepTimer);

    // Set up anew, the worm stands with its clock through the count; without one it goes its way.
    const int start = game.state.HeadCell;
    // Eight ticks bring the count from 3 to 1, or are eight steps and two seconds, from 60 to 58.
    game.run(ticks(8));
    QCOMPARE(game.view.countdown, counts ? 1 : 0);
    QCOMPARE(int(game.state.HeadCell), counts ? start : start - 8);
    QCOMPARE(game.state.Clock, counts ? 60 : 58);
}

void StepTimerTest::pauseHoldsTheGameUntilAnyKey()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.run(QStringLiteral("t t k32 t"));
    // Three ticks of 250 ms: the one on which the pause takes hold still counts for the clock,
    // though the worm does not step.
    QCOMPARE(game.state.TickMs, 750);
    QVERIFY(!game.view.stepTimer);
    QCOMPARE(game.view.banner, Banner::Pause);
    QVERIFY(!game.state.KeyTaken);

    // While paused no tick arrives: the clock and the worm stand.
    const GameState before = game.state;
    // The script sends these ticks, but the stopped timer lets none through.
    game.run(QStringLiteral("t t t t t t t t"));
    QCOMPARE(game.state.HeadCell, before.HeadCell);
    QCOMPARE(game.state.Clock, before.Clock);

    // Counting goes on from 750 after resuming: the next tick completes the second.
    game.run(QStringLiteral("k65 t"));
    QCOMPARE(game.view.banner, Banner::Hidden);
    QCOMPARE(game.state.Clock, 59);
    QCOMPARE(game.state.TickMs, 0);
}

void StepTimerTest::clockGoesDownOnEveryFourthTick()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    QCOMPARE(game.view.time, 60);
    game.run(QStringLiteral("t t t"));
    QCOMPARE(game.state.Clock, 60);
    game.run(QStringLiteral("t"));
    QCOMPARE(game.state.Clock, 59);
    QCOMPARE(game.view.time, 59);
}

void StepTimerTest::theTickThatReachesZero_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("clockBefore");
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("clock");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<int>("lives");

    // Each script starts a quarter second before a whole second, the clock at clockBefore.
    QTest::newRow("level completed") << 0 << 1 << QStringLiteral("t") << 60 << QStringList{QStringLiteral("result:2")}
                                     << 3;
    // The alarm clock's seconds are added before the zero is judged: 0 + 15 leaves 15 and the
    // level goes on without a dialog.
    QTest::newRow("alarm clock eaten on that tick: 15 seconds more")
        << int(AlarmClock) << 1 << QStringLiteral("t") << 15 << QStringList{} << 3;
    // The two dialogs come in this order, the death first, and the lives read 3 as after a plain
    // completion.
    QTest::newRow("death on that tick still completes the level")
        << int(WallVertical) << 1 << QStringLiteral("t") << 60
        << QStringList{QStringLiteral("end:1"), QStringLiteral("result:2")} << 3;
    // The pause comes before the end of the level: the clock is already at 0, but no result is
    // shown until the game resumes.
    QTest::newRow("pause requested on that tick: paused at 0")
        << 0 << 1 << QStringLiteral("k32 t") << 0 << QStringList{} << 3;
    QTest::newRow("after resuming one more step, then the end")
        << 0 << 1 << QStringLiteral("k32 t k38 t") << 60 << QStringList{QStringLiteral("result:2")} << 3;
    // With 30 on the clock time is not up, so it is the exit that ends the level; 60 is the next
    // level's full clock.
    QTest::newRow("exit ends the level on its own tick, whatever the clock")
        << int(Exit) << 30 << QStringLiteral("t") << 60 << QStringList{QStringLiteral("result:2")} << 3;
}

void StepTimerTest::theTickThatReachesZero()
{
    QFETCH(int, front);
    QFETCH(int, clockBefore);
    QFETCH(QString, script);
    QFETCH(int, clock);
    QFETCH(QStringList, dialogs);
    QFETCH(int, lives);

    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.state.Board[262] = quint8(front);
    game.state.Clock = clockBefore;
    game.state.TickMs = 750;
    game.run(script);
    QCOMPARE(game.state.Clock, clock);
    QCOMPARE(game.dialogs.shown, dialogs);
    QCOMPARE(int(game.state.Lives), lives);
}

void StepTimerTest::keysDoNothingWhileNoGameRuns()
{
    GameFixture game(test::titleAndTwoLevels());
    game.rules.ShowFrame(); // the title picture, as at program start
    const qint8 direction = game.state.Direction;
    // A pause key, a cursor key and the loss of focus, none of which may leave a trace that a game
    // started later would find.
    game.run(QStringLiteral("k32 k38 p"));
    QCOMPARE(game.state.Direction, direction);
    QVERIFY(!game.state.KeyTaken);
    QVERIFY(!game.view.stepTimer);
    QCOMPARE(game.view.banner, Banner::Hidden);
}

void StepTimerTest::keyGivesTheNextHeading_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("heading");
    // Separate from the heading, because a turn back is judged by the step last taken, not by the
    // heading chosen since.
    QTest::addColumn<int>("lastStep");
    QTest::addColumn<int>("next");

    QTest::newRow("cursor up turns") << int(KeyUp) << -1 << -1 << -25;
    QTest::newRow("keypad 6 turns right") << int(KeyPad6) << -25 << -25 << 1;
    QTest::newRow("turn back refused") << int(KeyRight) << -1 << -1 << -1;
    // A worm held in front of a cell keeps its last step while its heading points elsewhere.
    QTest::newRow("turn back against the last step keeps the heading") << int(KeyRight) << -25 << -1 << -25;
    // The result is the last step, -1, not the heading of -25 chosen before: a key that does not
    // steer sends the worm straight on.
    QTest::newRow("a letter keeps the last step") << 65 << -25 << -1 << -1;
    QTest::newRow("space requests a pause") << int(KeySpace) << -1 << -1 << int(PauseRequest);
}

void StepTimerTest::keyGivesTheNextHeading()
{
    QFETCH(int, key);
    QFETCH(int, heading);
    QFETCH(int, lastStep);
    QFETCH(int, next);
    // Directions are stored in 8 bits; the values used here, from -25 to 32, fit.
    QCOMPARE(int(headingAfterKey(key, qint8(heading), qint8(lastStep))), next);
}

void StepTimerTest::qtKeysBecomeTheirCodes_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<int>("code");

    QTest::newRow("cursor left") << int(Qt::Key_Left) << false << 37;
    QTest::newRow("cursor up") << int(Qt::Key_Up) << false << 38;
    QTest::newRow("cursor right") << int(Qt::Key_Right) << false << 39;
    QTest::newRow("cursor down") << int(Qt::Key_Down) << false << 40;
    // The keypad flag makes no difference to an arrow; it tells a keypad digit from the one above
    // the letters.
    QTest::newRow("keypad arrow without num lock") << int(Qt::Key_Left) << true << 37;
    // A keypad digit becomes 96 plus the digit, so 2 is 98 here, while the 2 above the letters is
    // 50, its ASCII code.
    QTest::newRow("keypad 2") << int(Qt::Key_2) << true << 98;
    QTest::newRow("keypad 4") << int(Qt::Key_4) << true << 100;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << true << 101;
    QTest::newRow("keypad 6") << int(Qt::Key_6) << true << 102;
    // The key does get its code, 104; it is the steering that passes over it.
    QTest::newRow("keypad 8 steers nothing") << int(Qt::Key_8) << true << 104;
    QTest::newRow("digit 2 above the letters") << int(Qt::Key_2) << false << 50;
    QTest::newRow("space") << int(Qt::Key_Space) << false << 32;
    QTest::newRow("letter") << int(Qt::Key_A) << false << 65;
    QTest::newRow("shift") << int(Qt::Key_Shift) << false << 16;
    // Keys without a code of their own come out as 0.
    QTest::newRow("anything else") << int(Qt::Key_F5) << false << 0;
    QTest::newRow("W") << int(Qt::Key_W) << false << int(KeyW);
    QTest::newRow("P") << int(Qt::Key_P) << false << int(KeyP);
}

void StepTimerTest::qtKeysBecomeTheirCodes()
{
    QFETCH(int, qtKey);
    QFETCH(bool, keypad);
    QFETCH(int, code);
    QCOMPARE(keyCodeFor(qtKey, keypad), code);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(StepTimerTest)
#include "tst_steptimer.moc"
