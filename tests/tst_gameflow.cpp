// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefixture.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;
using test::GameFixture;

namespace {

// Three levels; the first has a heart two cells in front of the worm's head and an exit.
std::vector<TLevel> threeLevels()
{
    // The worm's head starts on cell 263 and heads left, so the second tick reaches the heart on
    // 261. Moving either cell breaks the tests that tick exactly twice to eat it.
    TLevel first = test::validLevel("EINS");
    first.cell(261) = Heart;
    first.cell(30) = Exit;
    // The template in front takes index 0, the title, so a level's number is its index in this
    // list and the last level is 3.
    return {NewLevelTemplate(), first, test::validLevel("ZWEI"), test::validLevel("DREI")};
}

// Kills the worm at once by putting poison in front of its head.
void dieNow(GameFixture &game)
{
    // The cell is worked out from the present state, so this also works after a restart: head 263
    // with direction -1 gives cell 262. Direction must be a real step here. While it holds 32, the
    // pause key, the sum would name a cell the worm does not enter.
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Poison;
    game.run(QStringLiteral("t"));
}

// Completes the level at once through the exit.
void exitNow(GameFixture &game)
{
    // Whatever lies in front of the head is overwritten, so the worm need not travel to the exit
    // on cell 30. The tick that enters it scores 1000 points and opens the next level or, on the
    // last one, ends the game.
    game.state.Board[std::size_t(game.state.HeadCell + game.state.Direction)] = Exit;
    game.run(QStringLiteral("t"));
}

} // namespace

// Each test builds its own GameFixture, so no state carries over between tests. A script drives
// the rules: "t" is one tick and "k" with a number is a key press. The fixture's view and dialogs
// keep what the rules showed, and its dialogs hold the answers set beforehand, so a test can check
// the state, the display and the order of dialogs.
class GameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void newGameStartsWithThreeLivesAtTheChosenLevel();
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
};

void GameFlowTest::newGameStartsWithThreeLivesAtTheChosenLevel()
{
    GameFixture game(threeLevels());
    // A score left from an earlier game must not survive, and a nonzero start makes the reset
    // visible.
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
    // The view is compared separately from the state, because a correct state proves nothing about
    // what was sent to the display.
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

    // An empty QString is a confirmed dialog with no text and starts level 1. A cancelled dialog
    // is std::nullopt instead and starts nothing.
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

    QCOMPARE(game.dialogs.shown, QStringList{QStringLiteral("password")});
    QCOMPARE(int(game.state.LevelNo), level);
    QVERIFY(game.state.GameInPlay);
}

void GameFlowTest::abortedPasswordLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("timerAfter");

    QTest::newRow("during play the game goes on") << QString() << true;
    // Key 32 only sets the direction; the tick after it makes the pause, so both are needed.
    QTest::newRow("during a pause it stays paused") << QStringLiteral("k32 t") << false;
}

void GameFlowTest::abortedPasswordLeavesEverythingAsItWas()
{
    QFETCH(QString, before);
    QFETCH(bool, timerAfter);

    GameFixture game(threeLevels());
    game.playWithoutFood();
    game.run(QStringLiteral("t ") + before);
    // This is a copy, not a reference, so the rules cannot change it along with the live state.
    const GameState was = game.state;
    const Banner banner = game.view.banner;

    game.dialogs.password = std::nullopt;
    game.rules.NewGameClick();
    // The timer must end as it was before the dialog. Starting it in every case would wake the
    // paused game.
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
    // Two ticks move the head from 263 over 262 to 261. The heart there gives 100 points and
    // raises the lives from 3 to 4.
    game.run(QStringLiteral("t t"));
    QCOMPARE(game.state.Score, 100);
    QCOMPARE(game.state.Lives, 4);

    dieNow(game);
    const GameState &state = game.state;
    QCOMPARE(state.Lives, 3);
    QCOMPARE(state.Score, 100);
    // The score of 100 stays, but the level's starting score stays 0 too, so points from a lost
    // attempt still count in the level's result.
    QCOMPARE(state.LevelStartScore, 0);
    QCOMPARE(state.LevelNo, 1);
    QVERIFY(!state.FreshLevel);
    // The restart is not a fresh level, so the heart just eaten must not come back; otherwise each
    // lost life could be won again.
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

    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("end:2"), QStringLiteral("result:2")}));
    // The result is the score less the level's starting score: 100 + 1000 - 0 = 1100. The password
    // shown with it belongs to the level that comes next.
    QCOMPARE(game.dialogs.resultPoints, (QList<int>{1100}));
    QCOMPARE(game.dialogs.resultPasswords, QStringList{QStringLiteral("ZWEI")});
    // The starting score moves up to the present score, so the next level counts its points from
    // 1100.
    QCOMPARE(game.state.LevelStartScore, 1100);
    QCOMPARE(game.state.LevelNo, 2);
    QVERIFY(game.state.FreshLevel);
}

void GameFlowTest::livesCarryOverToTheNextLevel()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    dieNow(game);
    exitNow(game);
    QCOMPARE(game.state.LevelNo, 2);
    // Three lives less one lost makes 2, and entering a new level does not fill them up again.
    QCOMPARE(game.state.Lives, 2);
}

void GameFlowTest::lastLevelCompletedEndsTheGame()
{
    GameFixture game(threeLevels());
    game.playWithoutFood(3);
    exitNow(game);

    QCOMPARE(game.state.LevelNo, 3);
    QCOMPARE(game.view.banner, Banner::GameOver);
    QVERIFY(!game.view.stepTimer);
    QVERIFY(!game.state.GameInPlay);
    // No level result is shown, since there is no next level to give a password for. The 1000
    // points go straight to the high scores.
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("highscore")}));

    // The board stays as it was; keys change nothing.
    const GameState was = game.state;
    game.run(QStringLiteral("k32 k38 t"));
    QCOMPARE(game.state.Direction, was.Direction);
    QCOMPARE(game.view.banner, Banner::GameOver);
}

void GameFlowTest::losingTheLastLifeEndsTheGame()
{
    GameFixture game(threeLevels());
    game.playWithoutFood();
    // The lives go 3, 2, 1, 0. The first two deaths restart the level, which puts head and
    // direction back for the next call; the third does not.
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

    QTest::newRow("score above the tenth place") << 999 << true;
    // The comparison is strict: the exit gives 1000 points, and an equal tenth place keeps its
    // entry.
    QTest::newRow("score equal to the tenth place") << 1000 << false;
    QTest::newRow("score below it") << 1001 << false;
}

void GameFlowTest::highScoreEntryOnlyAboveTheTenthPlace()
{
    QFETCH(int, lowest);
    QFETCH(bool, entered);

    GameFixture game(threeLevels());
    game.state.LowestHighScore = lowest;
    // 700 differs from each lowest score in the rows, so the later check can tell a value taken
    // from the dialog from one left unchanged.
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
    // A direction still at 32 would pause the new game on its first tick, and dieNow would put its
    // poison on the wrong cell.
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
    // The levels here run from 1 to 3, so 0 and 4 are the nearest numbers that must be refused.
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
    // A refused number starts no game, so there is no level, display or head position to compare.
    if (!starts)
        return;
    QCOMPARE(int(game.state.LevelNo), level);
    QCOMPARE(game.view.levelNo, level);
    QCOMPARE(int(game.state.Lives), 3);
    QCOMPARE(game.view.time, 60);
    QCOMPARE(game.state.HeadCell, game.state.Levels[std::size_t(level)].HeadCell);
}

// No widgets are used, so a main without a GUI application is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(GameFlowTest)
#include "tst_gameflow.moc"
