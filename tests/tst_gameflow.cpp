// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefixture.h"

#include <QTest>

#include <limits>

using namespace tarso;
using namespace tarso::game;
using test::GameFixture;

namespace {

// Three levels; the first has a heart two cells in front of the worm's head and an exit.
std::vector<TLevel> threeLevels()
{
    // Level numbers index the returned vector directly: the template fills index 0, so "EINS" is
    // level 1 and "DREI" is level 3. The head starts at cell 263 and steps by -1, so two ticks
    // take it over 262 onto the heart at 261.
    TLevel first = test::validLevel("EINS");
    first.cell(261) = Heart;
    first.cell(30) = Exit;
    return {NewLevelTemplate(), first, test::validLevel("ZWEI"), test::validLevel("DREI")};
}

// Kills the worm at once by putting poison in front of its head.
void dieNow(GameFixture &game)
{
    // Direction is added to HeadCell as a signed cell offset, so the poison lies where the next
    // step lands. Both are read afresh on each call, which lets a test call this again after a
    // restart has put the worm back.
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Poison;
    game.run(QStringLiteral("t"));
}

// Completes the level at once through the exit.
void exitNow(GameFixture &game)
{
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Exit;
    game.run(QStringLiteral("t"));
}

using Heard = QList<GameEvent>;

// Notes how many events had been heard when each dialog opened.
struct ListeningDialogs : test::ScriptedDialogs {
    // The count is taken before the rules get control back, so an event raised only after the
    // dialog returns is missing from it.
    void showDeathReason(quint8 reason) override
    {
        ScriptedDialogs::showDeathReason(reason);
        heardByDialog.append(heard->size());
    }
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override
    {
        ScriptedDialogs::showLevelResult(nextLevel, points, nextPassword);
        heardByDialog.append(heard->size());
    }
    qint32 enterHighScore(qint32 score, int level) override
    {
        // Noted before the scripted answer, because the base call supplies the return value.
        heardByDialog.append(heard->size());
        return ScriptedDialogs::enterHighScore(score, level);
    }

    // Not owned. The overrides dereference it without a check, so a test must set it before the
    // first dialog can open.
    const Heard *heard = nullptr;
    QList<qsizetype> heardByDialog;
};

} // namespace

// QtTest stores data columns as metatypes. Declaring GameEvent also covers QList<GameEvent>, which
// the "heard" column needs.
Q_DECLARE_METATYPE(tarso::game::GameEvent)

class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void newGameStartsWithThreeLivesAtTheChosenLevel();
    // QtTest pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row, fetching the columns by name.
    void typedPasswordChoosesTheLevel_data();
    void typedPasswordChoosesTheLevel();
    void abortedPasswordLeavesEverythingAsItWas_data();
    void abortedPasswordLeavesEverythingAsItWas();
    void lostLifeRestartsTheLevelWithoutHearts();
    void levelResultCountsEveryAttempt();
    void livesCarryOverToTheNextLevel();
    void lastLevelCompletedEndsTheGame();
    void losingTheLastLifeEndsTheGame();
    void highScoreEntryOnlyAboveTheTenthPlace_data();
    void highScoreEntryOnlyAboveTheTenthPlace();
    void newGameFromAPauseEndsWithGameOverBanner();
    void newGameAtALevelSkipsThePassword_data();
    void newGameAtALevelSkipsThePassword();
    void everyEventOfPlayIsHeardInItsStep_data();
    void everyEventOfPlayIsHeardInItsStep();
    void theSoundComesBeforeTheDialogItLeadsTo();
};

void GameFlowTest::newGameStartsWithThreeLivesAtTheChosenLevel()
{
    GameFixture game(threeLevels());
    // A leftover score makes the zero checks below meaningful: they pass only if starting a game
    // resets it.
    game.state.Score = 999;
    game.newGame(2);

    const GameState &state = game.state;
    QCOMPARE(state.LevelNo, 2);
    QCOMPARE(state.Lives, 3);
    QCOMPARE(state.Score, 0);
    QCOMPARE(state.LevelStartScore, 0);
    QCOMPARE(state.Clock, 60);
    QCOMPARE(state.TickMs, 0);
    QVERIFY(state.FreshLevel && state.GameInPlay && !state.KeyTaken);
    QVERIFY(game.view.stepTimer);
    // The view is compared separately from the state, since correct rules could still leave an old
    // number on display.
    QCOMPARE((QList<int>{game.view.levelNo, game.view.lives, game.view.score, game.view.time}),
             (QList<int>{2, 3, 0, 60}));
    QCOMPARE(game.view.banner, Banner::Hidden);
    QCOMPARE(game.view.boardPaints, 1);
    QCOMPARE(game.view.onScreen().size(), 20);
}

void GameFlowTest::typedPasswordChoosesTheLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("level");

    // An empty answer still counts as an answer and starts level 1, as an unknown word does. Only
    // std::nullopt stands for an aborted dialog.
    QTest::newRow("nothing typed") << QString() << 1;
    QTest::newRow("the second level's") << QStringLiteral("ZWEI") << 2;
    QTest::newRow("the last level's") << QStringLiteral("DREI") << 3;
    QTest::newRow("unknown") << QStringLiteral("VIER") << 1;
}

void GameFlowTest::typedPasswordChoosesTheLevel()
{
    QFETCH(QString, typed);
    QFETCH(int, level);
    GameFixture game(threeLevels());

    game.dialogs.password = typed;
    game.rules.NewGameClick();

    // The exact list also proves that an unknown password brings up no further dialog.
    QCOMPARE(game.dialogs.shown, QStringList{QStringLiteral("password")});
    QCOMPARE(int(game.state.LevelNo), level);
    QVERIFY(game.state.GameInPlay);
}

void GameFlowTest::abortedPasswordLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("timerAfter");

    // The text is appended to a first "t", so this row aborts after one plain step. The other row
    // goes on to pause, where the step timer is already off and has to stay off.
    QTest::newRow("during play the game goes on") << QString() << true;
    QTest::newRow("during a pause it stays paused") << QStringLiteral("k32 t") << false;
}

void GameFlowTest::abortedPasswordLeavesEverythingAsItWas()
{
    QFETCH(QString, before);
    QFETCH(bool, timerAfter);

    GameFixture game(threeLevels());
    game.playWithoutFood();
    // The first tick moves the head from 263 to 262. Without it, an abort that wrongly restarted
    // the level would leave the same head cell and go unnoticed.
    game.run(QStringLiteral("t ") + before);
    // A full copy taken before the dialog, so the comparisons below see the old values and not the
    // live state.
    const GameState was = game.state;
    const Banner banner = game.view.banner;

    game.dialogs.password = std::nullopt;
    game.rules.NewGameClick();
    QCOMPARE(game.view.stepTimer, timerAfter);
    QCOMPARE(game.view.banner, banner);
    QCOMPARE(game.state.HeadCell, was.HeadCell);
    QCOMPARE(game.state.LevelNo, was.LevelNo);
    QCOMPARE(game.state.Board, was.Board);
}

void GameFlowTest::lostLifeRestartsTheLevelWithoutHearts()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    QCOMPARE(game.state.Board[261], Heart);
    // The second tick eats the heart, which adds 100 points and takes the lives from 3 to 4.
    game.run(QStringLiteral("t t"));
    QCOMPARE(game.state.Score, 100);
    QCOMPARE(game.state.Lives, 4);

    dieNow(game);
    const GameState &state = game.state;
    // The death takes the lives from 4 back to 3 but leaves the 100 points. LevelStartScore stays
    // at 0, so the level result can still count them.
    QCOMPARE(state.Lives, 3);
    QCOMPARE(state.Score, 100);
    QCOMPARE(state.LevelStartScore, 0);
    QCOMPARE(state.LevelNo, 1);
    QVERIFY(!state.FreshLevel);
    // A heart gives back the life a death costs. If it returned with each restart, every attempt
    // could earn another 100 points at no loss.
    QCOMPARE(state.Board[261], Floor);
    QCOMPARE(state.HeadCell, 263);
    QCOMPARE(state.Clock, 60);
    QVERIFY(game.view.stepTimer);
}

void GameFlowTest::levelResultCountsEveryAttempt()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    game.run(QStringLiteral("t t")); // the heart: 100 points
    dieNow(game);
    exitNow(game); // 1000 points in the second attempt

    // The 2 in "end:2" is the death reason for poison, while the 2 in "result:2" is the number of
    // the next level.
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("end:2"), QStringLiteral("result:2")}));
    // The result is the score less LevelStartScore: 100 from the first attempt and 1000 from the
    // second, less 0, make 1100. The new level then starts counting from 1100.
    QCOMPARE(game.dialogs.resultPoints, (QList<int>{1100}));
    QCOMPARE(game.dialogs.resultPasswords, QStringList{QStringLiteral("ZWEI")});
    QCOMPARE(game.state.LevelStartScore, 1100);
    QCOMPARE(game.state.LevelNo, 2);
    QVERIFY(game.state.FreshLevel);
}

void GameFlowTest::livesCarryOverToTheNextLevel()
{
    // No heart is eaten here, so the one death takes the lives from 3 to 2. A level change that
    // refilled them would show 3.
    GameFixture game(threeLevels());
    game.playWithoutFood();
    dieNow(game);
    exitNow(game);
    QCOMPARE(game.state.LevelNo, 2);
    QCOMPARE(game.state.Lives, 2);
}

void GameFlowTest::lastLevelCompletedEndsTheGame()
{
    GameFixture game(threeLevels());
    // Starting at level 3 makes the exit finish the whole game. No level result is shown then, as
    // there is no next level or password to announce.
    game.playWithoutFood(3);
    exitNow(game);

    QCOMPARE(game.state.LevelNo, 3);
    QCOMPARE(game.view.banner, Banner::GameOver);
    QVERIFY(!game.view.stepTimer);
    QVERIFY(!game.state.GameInPlay);
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("highscore")}));

    // The board stays as it was; keys change nothing.
    const GameState was = game.state;
    // During play k32 would pause and k38 would steer. The tick gives both a chance to take
    // effect, so an unchanged banner and direction show that the ended game ignores them.
    game.run(QStringLiteral("k32 k38 t"));
    QCOMPARE(game.state.Direction, was.Direction);
    QCOMPARE(game.view.banner, Banner::GameOver);
}

void GameFlowTest::losingTheLastLifeEndsTheGame()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    // Each of the first two deaths restarts the level, so the poison can be laid again. The lives
    // go 3, 2, 1, 0, and the third death ends the game.
    dieNow(game);
    dieNow(game);
    dieNow(game);

    QCOMPARE(game.state.Lives, 0);
    QCOMPARE(game.view.lives, 0);
    QCOMPARE(game.view.banner, Banner::GameOver);
    QVERIFY(!game.view.stepTimer);
    QVERIFY(!game.state.GameInPlay);
    // A score of 0 never enters the table.
    QCOMPARE(game.dialogs.shown,
             (QStringList{QStringLiteral("end:2"), QStringLiteral("end:2"), QStringLiteral("end:2")}));
}

void GameFlowTest::highScoreEntryOnlyAboveTheTenthPlace_data()
{
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("entered");

    // The run below always scores 1000, so the three rows sit just under, on and just over that
    // score. A tie does not enter the table.
    QTest::newRow("score above the tenth place") << 999 << true;
    QTest::newRow("score equal to the tenth place") << 1000 << false;
    QTest::newRow("score below it") << 1001 << false;
}

void GameFlowTest::highScoreEntryOnlyAboveTheTenthPlace()
{
    QFETCH(int, lowest);
    QFETCH(bool, entered);

    GameFixture game(threeLevels());
    game.state.LowestHighScore = lowest;
    // 700 differs from the score and from each row's lowest value, so finding it in the state
    // afterwards proves that it came from the dialog's return value.
    game.dialogs.lowestAfterEntry = 700;
    game.playWithoutFood(3);
    exitNow(game); // 1000 points, and the last level is done
    using Entries = QList<std::pair<qint32, int>>;
    QCOMPARE(game.dialogs.enteredScores, (entered ? Entries{{1000, 3}} : Entries{}));
    // The table's lowest score, as the entry leaves it, is the one to beat from now on.
    QCOMPARE(game.state.LowestHighScore, entered ? 700 : lowest);
}

void GameFlowTest::newGameFromAPauseEndsWithGameOverBanner()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    game.run(QStringLiteral("k32 t"));
    QCOMPARE(game.view.banner, Banner::Pause);

    game.newGame(1);
    QCOMPARE(game.view.banner, Banner::Hidden);
    // dieNow adds Direction to HeadCell. If 32 were left there, the poison would land 32 cells
    // from the head and not in front of it.
    QVERIFY(game.state.Direction != 32);
    for (int life = 0; life < 3; ++life)
        dieNow(game);
    QCOMPARE(game.view.banner, Banner::GameOver);
}

void GameFlowTest::newGameAtALevelSkipsThePassword_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("starts");

    QTest::newRow("the first level") << 1 << true;
    QTest::newRow("the last level") << 3 << true;
    // With the template at index 0 the vector holds four entries, so 0 is a valid index but no
    // playable level, and 4 is the first index past the end. Both are refused.
    QTest::newRow("the title is no level") << 0 << false;
    QTest::newRow("beyond the last level") << 4 << false;
}

void GameFlowTest::newGameAtALevelSkipsThePassword()
{
    QFETCH(int, level);
    QFETCH(bool, starts);
    GameFixture game(threeLevels());

    QCOMPARE(game.rules.NewGameAt(level), starts);

    QVERIFY(game.dialogs.shown.isEmpty());
    QCOMPARE(game.state.GameInPlay, starts);
    QCOMPARE(game.view.stepTimer, starts);
    // A refused call loads no level, so the checks below would have nothing to compare.
    if (!starts)
        return;
    QCOMPARE(int(game.state.LevelNo), level);
    QCOMPARE(game.view.levelNo, level);
    QCOMPARE(int(game.state.Lives), 3);
    QCOMPARE(game.view.time, 60);
    QCOMPARE(game.state.HeadCell, game.state.Levels[std::size_t(level)].HeadCell);
}

// Runs the tests with a QCoreApplication, so no display is needed. The slots defined further down
// still run, because moc takes the list from the class declaration.
QTEST_GUILESS_MAIN(GameFlowTest)
#include "tst_gameflow.moc"

void GameFlowTest::everyEventOfPlayIsHeardInItsStep_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("front");  // the code in front of the head
    QTest::addColumn<int>("door");   // a cell given a blue door, 0 for none
    QTest::addColumn<int>("lives");
    QTest::addColumn<int>("clock");  // the level clock before the step
    QTest::addColumn<int>("lowest"); // the high-score table's lowest score
    QTest::addColumn<Heard>("heard");

    using enum GameEvent;
    // No int score can exceed this, so rows using it never reach the high-score entry and its
    // event.
    const int most = std::numeric_limits<int>::max();
    QTest::newRow("floor: nothing") << 1 << int(Floor) << 0 << 3 << 60 << most << Heard{};
    QTest::newRow("apple") << 1 << int(Apple) << 0 << 3 << 60 << most << Heard{FoodEaten};
    QTest::newRow("cherries") << 1 << int(Cherries) << 0 << 3 << 60 << most << Heard{FoodEaten};
    QTest::newRow("code 26 gives nothing but is eaten") << 1 << 26 << 0 << 3 << 60 << most << Heard{FoodEaten};
    QTest::newRow("alarm clock") << 1 << int(AlarmClock) << 0 << 3 << 60 << most << Heard{ClockEaten};
    QTest::newRow("heart") << 1 << int(Heart) << 0 << 3 << 60 << most << Heard{HeartEaten};
    // Cell 30 holds the first level's exit until the test overwrites it with the blue door. The
    // key is heard first, then the door.
    QTest::newRow("key opening its door") << 1 << int(BlueKey) << 30 << 3 << 60 << most << Heard{KeyEaten, DoorOpened};
    QTest::newRow("key with no door of its colour") << 1 << int(BlueKey) << 0 << 3 << 60 << most << Heard{KeyEaten};
    QTest::newRow("exit") << 1 << int(Exit) << 0 << 3 << 60 << most << Heard{ExitEaten, LevelCompleted};
    QTest::newRow("wall") << 1 << int(WallHorizontal) << 0 << 3 << 60 << most << Heard{Died};
    QTest::newRow("poison") << 1 << int(Poison) << 0 << 3 << 60 << most << Heard{Died};
    // The worm heads left at the start, so an arrow pointing right blocks it.
    QTest::newRow("arrow against its way") << 1 << int(ArrowRight) << 0 << 3 << 60 << most << Heard{Died};
    QTest::newRow("own body") << 1 << int(WormCell) << 0 << 3 << 60 << most << Heard{Died};
    QTest::newRow("the clock runs out") << 1 << int(Floor) << 0 << 3 << 1 << most << Heard{LevelCompleted};
    // A death does not stop the clock from being counted in the same step. Both events are heard,
    // the death first.
    QTest::newRow("a death as the clock runs out") << 1 << int(Poison) << 0 << 3 << 1 << most << Heard{Died, LevelCompleted};
    QTest::newRow("the last life lost") << 1 << int(Poison) << 0 << 1 << 60 << most << Heard{Died, GameOver};
    // The score is still 0 here, and only a lowest score of -1 lets it count as higher.
    // NewHighScore then takes the place of GameOver.
    QTest::newRow("the last life lost with a high score")
        << 1 << int(Poison) << 0 << 1 << 60 << -1 << Heard{Died, NewHighScore};
    QTest::newRow("the last level completed") << 3 << int(Exit) << 0 << 3 << 60 << most << Heard{ExitEaten, LevelCompleted};
    // The exit's 1000 points beat 0, so NewHighScore replaces LevelCompleted. In the row before,
    // without a high score, finishing the last level is heard as LevelCompleted and not as
    // GameOver.
    QTest::newRow("the last level completed with a high score")
        << 3 << int(Exit) << 0 << 3 << 60 << 0 << Heard{ExitEaten, NewHighScore};
}

void GameFlowTest::everyEventOfPlayIsHeardInItsStep()
{
    QFETCH(int, level);
    QFETCH(int, front);
    QFETCH(int, door);
    QFETCH(int, lives);
    QFETCH(int, clock);
    QFETCH(int, lowest);
    QFETCH(Heard, heard);

    GameFixture game(threeLevels());
    game.playWithoutFood(level);
    GameState &state = game.state;
    state.Lives = quint8(lives);
    state.Clock = clock;
    // Brings the level clock so near its next count that one step completes it: a Clock of 1 runs
    // out in this tick, while 60 has plenty left.
    state.TickMs = 750;
    state.LowestHighScore = lowest;
    state.Board[std::size_t(state.HeadCell + state.Direction)] = quint8(front);
    if (door != 0)
        state.Board[std::size_t(door)] = BlueDoor;
    // Starting a game must itself be silent, or its events would be mixed with those of the step.
    QVERIFY(game.view.heard.isEmpty());
    game.run(QStringLiteral("t"));
    QCOMPARE(game.view.heard, heard);

    // What the step brought about is heard once: the steps after it are silent.
    game.view.heard.clear();
    // The step may have restarted the level or loaded the next one, so the cell in front is worked
    // out again. Floor there keeps the second step free of events of its own.
    state.Board[std::size_t(state.HeadCell + state.Direction)] = Floor;
    game.run(QStringLiteral("t"));
    QCOMPARE(game.view.heard, Heard{});
}

// A dialog holds the game until the player answers it: the sound of what led to it must play
// while it shows, not after.
void GameFlowTest::theSoundComesBeforeTheDialogItLeadsTo()
{
    headless::HeadlessGame<test::RecordingView, ListeningDialogs> game(threeLevels(), 1);
    game.dialogs.heard = &game.view.heard;
    // Level 2 has a successor, so the exit leads to a level result and play continues on level 3.
    game.start(2);
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Exit;
    game.tick(); // exit eaten, level completed: the level result
    // With one life left, the next death opens two dialogs in a single tick. The 1000 points from
    // the exit are what earn the high score.
    game.state.Lives = 1;
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Poison;
    game.tick(); // died: the death reason, then game over with a high score

    using enum GameEvent;
    QCOMPARE(game.view.heard, (Heard{ExitEaten, LevelCompleted, Died, NewHighScore}));
    // Two events precede the level result, Died makes three before the death reason, and
    // NewHighScore makes four before the entry. A sound played after its dialog would lower one of
    // these counts.
    QCOMPARE(game.dialogs.heardByDialog, (QList<qsizetype>{2, 3, 4}));
}
