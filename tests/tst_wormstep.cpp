// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefixture.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;
using test::GameFixture;
using Drawn = test::RecordingView::Drawn;

namespace {

// The levels' worms start at 263..265 heading left, so that the cell in front of the head is 262.
constexpr int Front = 262;

Tile floorTile()
{
    return {Strip::Rahmen, FloorTileNumber};
}
Tile wurm(int tile)
{
    return {Strip::Wurm, tile};
}

} // namespace

class WormStepTest : public QObject {
    Q_OBJECT

private slots:
    void cellInFrontDecidesTheStep_data();
    void cellInFrontDecidesTheStep();
    void ordinaryStepRedrawsTailNeckAndHead();
    void growingKeepsTheTailWhereItIs();
    void turnDrawsTheCornerAndTheTailTurnsThere_data();
    void turnDrawsTheCornerAndTheTailTurnsThere();
    void steppingIntoTheTailKills();
    void arrowComesBackUnderTheTail();
    void keyOpensEveryDoorOfItsColour();
    void unknownCodeHoldsTheWormWhileTheClockRuns();
    void stepOffABoardWithoutBorderIsAWall();
    void levelWithoutWormDiesWithoutHarm();
    void livesStopAt255();
};

void WormStepTest::cellInFrontDecidesTheStep_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("clock");
    QTest::addColumn<int>("lives");
    QTest::addColumn<QStringList>("dialogs");

    const QStringList none;
    // A death restarts the level at once: the worm is back at its start with a life less.
    QTest::newRow("floor: move") << 0 << 262 << 3 << 0 << 60 << 3 << none;
    QTest::newRow("wall: death") << 1 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("corner: death") << 6 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("block: death") << 7 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("arrow right entered leftwards: death")
        << 8 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:4")};
    QTest::newRow("arrow down entered leftwards: death")
        << 9 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:4")};
    QTest::newRow("arrow left entered leftwards: move") << 10 << 262 << 3 << 0 << 60 << 3 << none;
    QTest::newRow("arrow up entered leftwards: death")
        << 11 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:4")};
    QTest::newRow("apple") << 20 << 262 << 4 << 50 << 60 << 3 << none;
    QTest::newRow("cherries") << 21 << 262 << 4 << 25 << 60 << 3 << none;
    QTest::newRow("alarm clock") << 22 << 262 << 4 << 0 << 75 << 3 << none;
    QTest::newRow("heart") << 23 << 262 << 4 << 100 << 60 << 4 << none;
    QTest::newRow("poison: death") << 24 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:2")};
    QTest::newRow("exit") << 25 << 262 << 4 << 1000 << 0 << 3 << none;
    QTest::newRow("code 26: grow, nothing else") << 26 << 262 << 4 << 0 << 60 << 3 << none;
    QTest::newRow("code 29: grow, nothing else") << 29 << 262 << 4 << 0 << 60 << 3 << none;
    QTest::newRow("blue door: death") << 30 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("blue key") << 31 << 262 << 4 << 100 << 60 << 3 << none;
    QTest::newRow("orange door: death") << 32 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("orange key") << 33 << 262 << 4 << 100 << 60 << 3 << none;
    QTest::newRow("violet door: death") << 34 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:1")};
    QTest::newRow("violet key") << 35 << 262 << 4 << 100 << 60 << 3 << none;
    QTest::newRow("own body: death") << 100 << 263 << 3 << 0 << 60 << 2 << QStringList{QStringLiteral("end:3")};
    QTest::newRow("code 12: wait") << 12 << 263 << 3 << 0 << 60 << 3 << none;
    QTest::newRow("code 36: wait") << 36 << 263 << 3 << 0 << 60 << 3 << none;
    QTest::newRow("code 255: wait") << 255 << 263 << 3 << 0 << 60 << 3 << none;
}

void WormStepTest::cellInFrontDecidesTheStep()
{
    QFETCH(int, code);
    QFETCH(int, head);
    QFETCH(int, length);
    QFETCH(int, score);
    QFETCH(int, clock);
    QFETCH(int, lives);
    QFETCH(QStringList, dialogs);

    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.state.Board[Front] = quint8(code);
    game.rules.ShowWurm();

    QCOMPARE(int(game.state.HeadCell), head);
    QCOMPARE(int(game.state.WormLength), length);
    QCOMPARE(game.state.Score, score);
    QCOMPARE(game.view.score, score);
    QCOMPARE(game.state.Clock, clock);
    QCOMPARE(game.view.time, clock);
    QCOMPARE(int(game.state.Lives), lives);
    QCOMPARE(game.view.lives, lives);
    QCOMPARE(game.dialogs.shown, dialogs);
    QCOMPARE(game.state.LevelNo, 1);
}

void WormStepTest::ordinaryStepRedrawsTailNeckAndHead()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.rules.ShowWurm();

    const QList<Drawn> expected{
        {265, floorTile(), true}, {264, wurm(16), true}, {263, wurm(8), true}, {262, wurm(4), true}};
    QCOMPARE(game.view.drawn, expected);
    QCOMPARE(game.state.Board[265], Floor);
    QCOMPARE(game.state.Board[262], WormCell);
    QCOMPARE(game.state.TailCell, 264);
}

void WormStepTest::growingKeepsTheTailWhereItIs()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.state.Board[Front] = Cherries;
    game.rules.ShowWurm();

    QCOMPARE(game.state.TailCell, 265);
    QCOMPARE(game.state.Board[265], WormCell);
    // New cherries first, then the neck and the head; the tail is not redrawn.
    QCOMPARE(game.view.drawn.size(), 3);
    QCOMPARE(game.view.drawn[0].tile, (Tile{Strip::Things, 2}));
    QVERIFY(game.view.drawn[0].cell != Front);
    QCOMPARE(game.view.drawn.mid(1), (QList<Drawn>{{263, wurm(8), true}, {262, wurm(4), true}}));
    QCOMPARE((QList<qint8>{game.state.Trail[1], game.state.Trail[2], game.state.Trail[3], game.state.Trail[4]}),
             (QList<qint8>{-1, -1, -1, -1}));

    // The next ordinary step moves the tail one cell on, as the longer worm demands.
    game.view.drawn.clear();
    game.rules.ShowWurm();
    QCOMPARE(game.state.TailCell, 264);
    QCOMPARE(game.view.drawn.first(), (Drawn{265, floorTile(), true}));
}

void WormStepTest::turnDrawsTheCornerAndTheTailTurnsThere_data()
{
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");
    // The tail piece once the tail has reached the corner: it looks the new way.
    QTest::addColumn<int>("tailOnTheCorner");

    QTest::newRow("up, then right") << -25 << 39 << 9 << 2 << 13 << 14;
    QTest::newRow("left, then down") << -1 << 40 << 9 << 3 << 16 << 15;
    QTest::newRow("right, then down") << 1 << 40 << 10 << 3 << 14 << 15;
    QTest::newRow("up, then left") << -25 << 37 << 10 << 4 << 13 << 16;
    QTest::newRow("down, then left") << 25 << 37 << 11 << 4 << 15 << 16;
    QTest::newRow("right, then up") << 1 << 38 << 11 << 1 << 14 << 13;
    QTest::newRow("left, then up") << -1 << 38 << 12 << 1 << 16 << 13;
    QTest::newRow("down, then right") << 25 << 39 << 12 << 2 << 15 << 14;
}

void WormStepTest::turnDrawsTheCornerAndTheTailTurnsThere()
{
    QFETCH(int, entered);
    QFETCH(int, key);
    QFETCH(int, corner);
    QFETCH(int, head);
    QFETCH(int, tail);
    QFETCH(int, tailOnTheCorner);

    GameFixture game({NewLevelTemplate(), test::levelWithWorm(263, entered)});
    game.playWithoutFood();
    game.run(QStringLiteral("k%1 t").arg(key));

    const int turned = game.state.Direction;
    const QList<Drawn> expected{{263 - 2 * entered, floorTile(), true},
                                {263 - entered, wurm(tail), true},
                                {263, wurm(corner), true},
                                {263 + turned, wurm(head), true}};
    QCOMPARE(game.view.drawn, expected);

    // The next step takes the tail onto the corner, where it turns with the worm.
    game.view.drawn.clear();
    game.run(QStringLiteral("t"));
    const QList<Drawn> tailDrawn{{263 - entered, floorTile(), true}, {263, wurm(tailOnTheCorner), true}};
    QCOMPARE(game.view.drawn.mid(0, 2), tailDrawn);
}

void WormStepTest::steppingIntoTheTailKills()
{
    // A worm curled into a square: its head at 263 moved left from 264, which it reached from
    // 289 moving up, which it reached from the tail at 288 moving right.
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    GameState &state = game.state;
    for (const int n : {263, 264, 265})
        state.Board[std::size_t(n)] = Floor;
    for (const int n : {263, 264, 289, 288})
        state.Board[std::size_t(n)] = WormCell;
    state.HeadCell = 263;
    state.TailCell = 288;
    state.WormLength = 4;
    state.Trail[1] = -1;
    state.Trail[2] = -25;
    state.Trail[3] = 1;
    state.Trail[4] = 1;
    state.Direction = -1;

    game.run(QStringLiteral("k40 t"));
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("end:3")}));
}

void WormStepTest::arrowComesBackUnderTheTail()
{
    GameFixture game({NewLevelTemplate(), test::levelFromText(uR"(
level 0
password "PFEIL"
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
|..........<www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)")});
    game.playWithoutFood();
    game.run(QStringLiteral("t t t"));
    QCOMPARE(game.state.TailCell, 262);
    QCOMPARE(game.state.Board[262], WormCell);

    game.view.drawn.clear();
    game.run(QStringLiteral("t"));
    QCOMPARE(game.state.Board[262], ArrowLeft);
    QCOMPARE(game.view.drawn.first(), (Drawn{262, {Strip::Rahmen, 10}, true}));

    // The same arrow entered across its direction kills.
    GameFixture across({NewLevelTemplate(), test::levelWithWorm(237, 25)});
    across.playWithoutFood();
    across.state.Board[262] = ArrowLeft;
    across.run(QStringLiteral("t"));
    QCOMPARE(across.dialogs.shown, (QStringList{QStringLiteral("end:4")}));
}

void WormStepTest::keyOpensEveryDoorOfItsColour()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    GameState &state = game.state;
    state.Board[Front] = BlueKey;
    for (const int door : {27, 150 - 1, 474})
        state.Board[std::size_t(door)] = BlueDoor;
    state.Board[300] = OrangeDoor;
    game.rules.ShowWurm();

    for (const int door : {27, 149, 474}) {
        QCOMPARE(state.Board[std::size_t(door)], Floor);
        QVERIFY(game.view.drawn.contains(Drawn{door, floorTile(), true}));
    }
    QCOMPARE(state.Board[300], OrangeDoor);
    QCOMPARE(state.Board[Front], WormCell);
    QCOMPARE(state.Score, 100);

    // Opened doors close again when the level is set up anew after a lost life.
    state.Levels[1].cell(149) = BlueDoor;
    state.Board[261] = Poison;
    game.rules.ShowWurm();
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("end:2")}));
    QCOMPARE(state.Board[149], BlueDoor);
}

void WormStepTest::unknownCodeHoldsTheWormWhileTheClockRuns()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.state.Board[Front] = 15;
    game.run(QStringLiteral("t t t t"));
    QCOMPARE(game.state.HeadCell, 263);
    QCOMPARE(game.state.Clock, 59);
    QVERIFY(game.view.drawn.isEmpty());
    // Turning away frees it.
    game.run(QStringLiteral("k38 t"));
    QCOMPARE(game.state.HeadCell, 238);
}

void WormStepTest::stepOffABoardWithoutBorderIsAWall()
{
    // A damaged level without its border, the worm's head in the second column of row 10.
    TLevel open = test::levelWithWorm(252, -1);
    for (int n = 1; n <= CellCount; ++n)
        if (isBorderCell(n))
            open.cell(n) = Floor;
    GameFixture game({NewLevelTemplate(), open});
    game.playWithoutFood();
    game.run(QStringLiteral("t"));
    QCOMPARE(game.state.HeadCell, 251);
    QVERIFY(game.dialogs.shown.isEmpty());
    // One more step to the left would land on the last cell of row 9.
    game.run(QStringLiteral("t"));
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("end:1")}));

    // Up past the first row likewise.
    GameFixture top({NewLevelTemplate(), open});
    top.playWithoutFood();
    top.run(QStringLiteral("k38 t t t t t t t t t t t"));
    QCOMPARE(top.dialogs.shown, (QStringList{QStringLiteral("end:1")}));
    QCOMPARE(top.state.Lives, 2);
}

void WormStepTest::levelWithoutWormDiesWithoutHarm()
{
    GameFixture game({NewLevelTemplate(), NewLevelTemplate()});
    game.newGame();
    game.run(QStringLiteral("t t t"));
    QCOMPARE(game.dialogs.shown, (QStringList{QStringLiteral("password"), QStringLiteral("end:1"),
                                              QStringLiteral("end:1"), QStringLiteral("end:1")}));
    QVERIFY(!game.state.GameInPlay);
    QCOMPARE(game.view.banner, Banner::GameOver);
}

void WormStepTest::livesStopAt255()
{
    GameFixture game(test::titleAndTwoLevels());
    game.playWithoutFood();
    game.state.Lives = 255;
    game.state.Board[Front] = Heart;
    game.rules.ShowWurm();
    QCOMPARE(game.state.Lives, 255);
    QCOMPARE(game.state.Score, 100);
}

QTEST_GUILESS_MAIN(WormStepTest)
#include "tst_wormstep.moc"
