// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"
#include "gamefixture.h"
#include "gamerules.h"
#include "levelfixtures.h"
#include "recordingview.h"

#include <QTest>

#include <algorithm>

using namespace tarso;
using namespace tarso::game;

namespace {

// Seven empty cells, the first one in front of the worm's head; walls everywhere else.
const char16_t SevenFreeCells[] = uR"(
level 0
/-----------------------\
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@.......www@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
L-----------------------J
)";

// A title picture with a heart and open floor, and a level with two hearts and a key.
const char16_t TitleAndLevel[] = uR"(
level 0
/-----------------------\
|.......................|
|....h..................|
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
level 1
password "EINS"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|....h..........h.......|
|.......................|
|.......................|
|..........b............|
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

// The rules on a level text, about to set up record `levelNo`.
struct Setup : test::GameFixture {
    Setup(QStringView text, int levelNo, bool freshLevel, quint32 seed = 1) : GameFixture(text, seed)
    {
        state.LevelNo = quint16(levelNo);
        state.FreshLevel = freshLevel;
    }

    QList<quint8> foodPlaced() const
    {
        QList<quint8> codes;
        for (const auto &drawn : view.onScreen())
            codes.append(state.Board[std::size_t(drawn.cell)]);
        return codes;
    }

    int cellsHolding(quint8 code) const { return int(std::count(state.Board.begin() + 1, state.Board.end(), code)); }
};

TLevel withWorm(TLevel level, int head)
{
    level.HeadCell = quint16(head);
    level.MidCell = quint16(head + 1);
    level.TailCell = quint16(head + 2);
    for (int n = head; n <= head + 2; ++n)
        level.cell(n) = WormCell;
    return level;
}

} // namespace

class LevelSetupTest : public QObject {
    Q_OBJECT

private slots:
    void sevenFreeCellsGetSevenPiecesInTurn();
    void wormStartsStraightBehindItsHeadAsAnObstacle();
    void everyCellIsDrawnOnceOffScreenAndOnlyFoodOnScreen();
    void heartsOnlyWhenTheLevelIsEnteredAnew_data();
    void heartsOnlyWhenTheLevelIsEnteredAnew();
    void titlePictureGetsNoFood();
    void cellOneNeverGetsFood();
    void damagedLevelWithOnlyCellOneFreeDoesNotHang();
    void sameSeedPlacesTheSameFood();
};

void LevelSetupTest::sevenFreeCellsGetSevenPiecesInTurn()
{
    Setup setup(SevenFreeCells, 0, true);
    setup.state.Levels[1] = withWorm(setup.state.Levels[0], 242);
    setup.state.LevelNo = 1;
    setup.rules.ShowFrame();

    QCOMPARE(setup.foodPlaced(), (QList<quint8>{Apple, Cherries, Apple, Cherries, Apple, Cherries, Apple}));
    QCOMPARE(setup.state.FreeCells, 0);
    QCOMPARE(setup.cellsHolding(Floor), 0);
    // The cell in front of the head may get food like any other.
    QVERIFY(setup.state.Board[241] == Apple || setup.state.Board[241] == Cherries);

    setup.state.Board[241] = Floor; // as if the worm had eaten there
    setup.rules.NewThing(Apple);
    QCOMPARE(setup.view.onScreen().size(), 7);
    QCOMPARE(setup.state.Board[241], Floor);
}

void LevelSetupTest::wormStartsStraightBehindItsHeadAsAnObstacle()
{
    Setup setup(TitleAndLevel, 1, true);
    setup.rules.ShowFrame();

    const GameState &state = setup.state;
    QCOMPARE(state.HeadCell, 263);
    QCOMPARE(state.TailCell, 265);
    QCOMPARE(state.Direction, -1);
    QCOMPARE(state.WormLength, 3);
    QCOMPARE((QList<qint8>{state.Trail[1], state.Trail[2], state.Trail[3]}), (QList<qint8>{-1, -1, -1}));
    for (int n = 263; n <= 265; ++n)
        QCOMPARE(state.Board[std::size_t(n)], WormCell);

    const QList<test::RecordingView::Drawn> wormTiles{
        {263, {Strip::Wurm, 4}, false}, {264, {Strip::Wurm, 8}, false}, {265, {Strip::Wurm, 16}, false}};
    QCOMPARE(setup.view.drawn.mid(497, 3), wormTiles);
}

void LevelSetupTest::everyCellIsDrawnOnceOffScreenAndOnlyFoodOnScreen()
{
    Setup setup(TitleAndLevel, 1, true);
    setup.rules.ShowFrame();

    QList<int> drawnOffScreen;
    for (const auto &drawn : setup.view.drawn)
        if (!drawn.onScreen)
            drawnOffScreen.append(drawn.cell);
    std::sort(drawnOffScreen.begin(), drawnOffScreen.end());
    QList<int> everyCell;
    for (int n = 1; n <= CellCount; ++n)
        everyCell.append(n);
    QCOMPARE(drawnOffScreen, everyCell);

    const auto shown = setup.view.onScreen();
    QCOMPARE(shown.size(), 20);
    for (const auto &drawn : shown)
        QVERIFY(drawn.tile == (Tile{Strip::Things, 1}) || drawn.tile == (Tile{Strip::Things, 2}));
    QCOMPARE(setup.view.boardPaints, 0); // the caller copies Kopie to the screen
}

void LevelSetupTest::heartsOnlyWhenTheLevelIsEnteredAnew_data()
{
    QTest::addColumn<bool>("freshLevel");
    QTest::addColumn<int>("hearts");
    QTest::addColumn<int>("freeCells");

    // 414 inner cells less the worm's three and the key: 410, two of them hearts; then 20 food.
    QTest::newRow("entered anew") << true << 2 << 408 - 20;
    QTest::newRow("restarted after a lost life") << false << 0 << 410 - 20;
}

void LevelSetupTest::heartsOnlyWhenTheLevelIsEnteredAnew()
{
    QFETCH(bool, freshLevel);
    QFETCH(int, hearts);
    QFETCH(int, freeCells);

    Setup setup(TitleAndLevel, 1, freshLevel);
    setup.rules.ShowFrame();
    QCOMPARE(setup.cellsHolding(Heart), hearts);
    QCOMPARE(int(setup.state.FreeCells), freeCells);
    const auto firstDrawOf = [&setup](int cell) {
        for (const auto &drawn : setup.view.drawn)
            if (drawn.cell == cell)
                return drawn.tile;
        return Tile{};
    };
    QCOMPARE(firstDrawOf(56), freshLevel ? (Tile{Strip::Things, 4}) : (Tile{Strip::Rahmen, FloorTileNumber}));
    QCOMPARE(firstDrawOf(137), (Tile{Strip::Things, 8}));
}

void LevelSetupTest::titlePictureGetsNoFood()
{
    Setup setup(TitleAndLevel, 0, false);
    setup.rules.ShowFrame();
    QVERIFY(setup.view.onScreen().isEmpty());
    QCOMPARE(setup.cellsHolding(Apple) + setup.cellsHolding(Cherries), 0);
    // At program start FreshLevel is still false, so the title's heart shows as floor.
    QCOMPARE(setup.cellsHolding(Heart), 0);
}

void LevelSetupTest::cellOneNeverGetsFood()
{
    for (quint32 seed = 1; seed <= 40; ++seed) {
        Setup setup(TitleAndLevel, 1, true, seed);
        setup.state.Levels[1].cell(1) = Floor; // a damaged border
        setup.rules.ShowFrame();
        QCOMPARE(setup.state.Board[1], Floor);
        QCOMPARE(setup.view.onScreen().size(), 20);
    }
}

void LevelSetupTest::damagedLevelWithOnlyCellOneFreeDoesNotHang()
{
    Setup setup(SevenFreeCells, 0, true);
    TLevel &level = setup.state.Levels[0];
    for (int n = 235; n <= 240; ++n)
        level.cell(n) = Block;
    level.cell(1) = Floor;
    setup.rules.ShowFrame(); // record 0 gets no food, so the two free cells stay free
    QCOMPARE(setup.state.FreeCells, 2);

    setup.rules.NewThing(Apple);
    setup.rules.NewThing(Cherries);
    QCOMPARE(setup.state.Board[241], Apple);
    QCOMPARE(setup.state.Board[1], Floor);
    QCOMPARE(setup.state.FreeCells, 1);
}

void LevelSetupTest::sameSeedPlacesTheSameFood()
{
    Setup first(TitleAndLevel, 1, true, 77);
    Setup second(TitleAndLevel, 1, true, 77);
    first.rules.ShowFrame();
    second.rules.ShowFrame();
    QCOMPARE(first.view.onScreen(), second.view.onScreen());
}

QTEST_GUILESS_MAIN(LevelSetupTest)
#include "tst_levelsetup.moc"
