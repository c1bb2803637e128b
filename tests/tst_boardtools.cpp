// SPDX-License-Identifier: GPL-3.0-or-later

// The board operations of the drawing tools, without the editor around them: fill, turns,
// the joining wall brush, the worm in four headings and the cells on the clipboard.

#include "boardfill.h"
#include "boardgeometry.h"
#include "boardshapes.h"
#include "boardtransform.h"
#include "cellclipboard.h"
#include "levelfixtures.h"
#include "paintrule.h"
#include "textlevel.h"
#include "wallbrush.h"
#include "wormplacement.h"

#include <QTest>

using namespace tarso;
using namespace tarso::editor;
using test::levelFromText;

Q_DECLARE_METATYPE(tarso::editor::BoardTurn)

namespace {

// A room, a row of arrows from the border, a door with its key and the worm at 263..265 looking
// left, its front cell 262.
const char16_t FillBoard[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|./----\................|
|.|....|................|
|.|....|................|
|.L----J................|
|.......................|
|.......................|
|...................Bb..|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|>>>>...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t FilledRoom[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|./----\................|
|.|xxxx|................|
|.|xxxx|................|
|.L----J................|
|.......................|
|.......................|
|...................Bb..|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|>>>>...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t FilledFloor[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|@@@@@@@@@@@@@@@@@@@@@@@|
|@/----\@@@@@@@@@@@@@@@@|
|@|....|@@@@@@@@@@@@@@@@|
|@|....|@@@@@@@@@@@@@@@@|
|@L----J@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@Bb@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@.www@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|>>>>@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
|@@@@@@@@@@@@@@@@@@@@@@@|
L-----------------------J
)";

const char16_t FilledArrows[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|./----\................|
|.|....|................|
|.|....|................|
|.L----J................|
|.......................|
|.......................|
|...................Bb..|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|<<<<...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t FilledDoor[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|./----\................|
|.|....|................|
|.|....|................|
|.L----J................|
|.......................|
|.......................|
|...................Ob..|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|>>>>...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t TurnBoard[] = uR"(level 0
worm head 386 mid 387 tail 388 heading -1
/-----------------------\
|.......................|
|./-\...................|
|.|v|...................|
|.L-J...................|
|.......................|
|.......................|
|..>.<.^.v..............|
|.......................|
|...Bb..................|
|.......................|
|.......................|
|x......................|
|.......................|
|.......................|
|.........www...........|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t MirroredLeftRight[] = uR"(level 0
worm head 390 mid 389 tail 388 heading 1
/-----------------------\
|.......................|
|.................../-\.|
|...................|v|.|
|...................L-J.|
|.......................|
|.......................|
|..............v.^.>.<..|
|.......................|
|..................bB...|
|.......................|
|.......................|
|......................x|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t MirroredTopBottom[] = uR"(level 0
worm head 111 mid 112 tail 113 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.........www...........|
|.......................|
|.......................|
|x......................|
|.......................|
|.......................|
|...Bb..................|
|.......................|
|..>.<.v.^..............|
|.......................|
|.......................|
|./-\...................|
|.|^|...................|
|.L-J...................|
|.......................|
L-----------------------J
)";

const char16_t HalfTurned[] = uR"(level 0
worm head 115 mid 114 tail 113 heading 1
/-----------------------\
|.......................|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|......................x|
|.......................|
|.......................|
|..................bB...|
|.......................|
|..............^.v.>.<..|
|.......................|
|.......................|
|.................../-\.|
|...................|^|.|
|...................L-J.|
|.......................|
L-----------------------J
)";


// An arrow running into a wall that turns down into an arrow, in columns 3..5 of rows 2 and 3.
const char16_t QuarterBoard[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|..>-\..................|
|....v..................|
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

const char16_t QuarterTurned[] = uR"(level 0
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|...v...................|
|...|...................|
|..<J...................|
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

const char16_t WormBeforeABlock[] = uR"(level 0
worm head 381 mid 382 tail 383 heading -1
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
|....www@...............|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t BrushedRoom[] = uR"(level 0
password "STUFE"
/-----------------------\
|.......................|
|.......................|
|../----\...............|
|..|....|...............|
|..|....|...............|
|..L----J...............|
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

const char16_t BrushedJointBelow[] = uR"(level 0
password "STUFE"
/-----------------------\
|.......................|
|.......................|
|..-----................|
|....|..................|
|....|..................|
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

const char16_t BrushedJointBeside[] = uR"(level 0
password "STUFE"
/-----------------------\
|.......................|
|....|..................|
|....|..................|
|....|-.................|
|....|..................|
|....|..................|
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

const char16_t BrushedBlock[] = uR"(level 0
password "STUFE"
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......@...............|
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

const char16_t BrushedFromTheBorder[] = uR"(level 0
password "STUFE"
/-----------------------\
|.........|.............|
|.......................|
|.......................|
|.......................|
|--.....................|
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

const char16_t BrushedBesideTheWorm[] = uR"(level 0
password "STUFE"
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
|........--.www.........|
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

// The board as the text form writes it, so that a difference shows row by row.
QString drawn(const TLevel &level)
{
    return formatTextLevel(0, level);
}

QString drawn(const char16_t *board)
{
    return drawn(levelFromText(board));
}

} // namespace

class BoardToolsTest : public QObject {
    Q_OBJECT

private slots:
    void fillTakesTheAreaOfTheCodeUnderIt_data();
    void fillTakesTheAreaOfTheCodeUnderIt();
    void linesAndRectanglesHaveNoGaps_data();
    void linesAndRectanglesHaveNoGaps();
    void theBoardTurnsWithItsArrowsCornersAndWorm_data();
    void theBoardTurnsWithItsArrowsCornersAndWorm();
    void aQuarterTurnStandsTheShapeOnItsSide();
    void aTurnThatWouldBreakARuleIsRefused_data();
    void aTurnThatWouldBreakARuleIsRefused();
    void theWallBrushJoinsItsWalls_data();
    void theWallBrushJoinsItsWalls();
    void theWormLiesInEachHeading_data();
    void theWormLiesInEachHeading();
    void aWormThatDoesNotFitIsRefused_data();
    void aWormThatDoesNotFitIsRefused();
    void copiedCellsTravelAsText();
    void textsThatHoldNoCellsAreRefused_data();
    void textsThatHoldNoCellsAreRefused();
};

void BoardToolsTest::fillTakesTheAreaOfTheCodeUnderIt_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a room, up to its walls") << 79 << int(Poison) << drawn(FilledRoom);
    QTest::newRow("the floor, round the worm and up to the border")
        << 306 << int(Block) << drawn(FilledFloor);
    QTest::newRow("arrows from the border") << 378 << int(ArrowLeft) << drawn(FilledArrows);
    QTest::newRow("a door, not its key") << 221 << int(OrangeDoor) << drawn(FilledDoor);
    QTest::newRow("the border") << 1 << int(Block) << drawn(FillBoard);
    QTest::newRow("the worm") << 264 << int(Block) << drawn(FillBoard);
}

void BoardToolsTest::fillTakesTheAreaOfTheCodeUnderIt()
{
    QFETCH(int, start);
    QFETCH(int, code);
    QFETCH(QString, expected);

    TLevel level = levelFromText(FillBoard);
    paintCells(level, fillArea(level, start), quint8(code));
    QCOMPARE(drawn(level), expected);
}

void BoardToolsTest::linesAndRectanglesHaveNoGaps_data()
{
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("horizontal line, drawn leftwards") << lineCells(cellAt(6, 3), cellAt(3, 3))
                                                      << QList<int>{cellAt(6, 3), cellAt(5, 3), cellAt(4, 3), cellAt(3, 3)};
    QTest::newRow("diagonal line") << lineCells(cellAt(2, 2), cellAt(4, 4))
                                   << QList<int>{cellAt(2, 2), cellAt(3, 3), cellAt(4, 4)};
    QTest::newRow("steep line, one cell a row") << lineCells(cellAt(2, 2), cellAt(3, 5))
                                                << QList<int>{cellAt(2, 2), cellAt(2, 3), cellAt(3, 4), cellAt(3, 5)};
    QTest::newRow("outline") << rectangleCells(cellAt(4, 3), cellAt(2, 5), false)
                             << QList<int>{cellAt(2, 3), cellAt(3, 3), cellAt(4, 3), cellAt(2, 4), cellAt(4, 4),
                                           cellAt(2, 5), cellAt(3, 5), cellAt(4, 5)};
    QTest::newRow("filled") << rectangleCells(cellAt(2, 3), cellAt(3, 4), true)
                            << QList<int>{cellAt(2, 3), cellAt(3, 3), cellAt(2, 4), cellAt(3, 4)};
    QTest::newRow("a single cell") << rectangleCells(cellAt(7, 7), cellAt(7, 7), false) << QList<int>{cellAt(7, 7)};
}

void BoardToolsTest::linesAndRectanglesHaveNoGaps()
{
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, expected);
    QCOMPARE(cells, expected);
}

void BoardToolsTest::theBoardTurnsWithItsArrowsCornersAndWorm_data()
{
    QTest::addColumn<BoardTurn>("turn");
    QTest::addColumn<QString>("expected");

    QTest::newRow("left-right") << BoardTurn::MirrorLeftRight << drawn(MirroredLeftRight);
    QTest::newRow("top-bottom") << BoardTurn::MirrorTopBottom << drawn(MirroredTopBottom);
    QTest::newRow("half turn") << BoardTurn::HalfTurn << drawn(HalfTurned);
}

void BoardToolsTest::theBoardTurnsWithItsArrowsCornersAndWorm()
{
    QFETCH(BoardTurn, turn);
    QFETCH(QString, expected);

    const auto turned = turnRegion(levelFromText(TurnBoard), InnerBoard, turn);
    QVERIFY(turned);
    QCOMPARE(drawn(turned->level), expected);
    QCOMPARE(turned->region, InnerBoard);
    // Turned twice the same way, everything is back where it was.
    const auto back = turnRegion(turned->level, InnerBoard, turn);
    QVERIFY(back);
    QCOMPARE(drawn(back->level), drawn(TurnBoard));
}

void BoardToolsTest::aQuarterTurnStandsTheShapeOnItsSide()
{
    const auto turned = turnRegion(levelFromText(QuarterBoard), QRect(3, 2, 3, 2), BoardTurn::QuarterTurn);
    QVERIFY(turned);
    QCOMPARE(drawn(turned->level), drawn(QuarterTurned));
    QCOMPARE(turned->region, QRect(3, 2, 2, 3));
}

void BoardToolsTest::aTurnThatWouldBreakARuleIsRefused_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<BoardTurn>("turn");

    QTest::newRow("a quarter turn of the inner board")
        << QString::fromUtf16(QuarterBoard) << InnerBoard << BoardTurn::QuarterTurn;
    QTest::newRow("a selection through the worm")
        << QString::fromUtf16(TurnBoard) << QRect(11, 14, 3, 3) << BoardTurn::HalfTurn;
    QTest::newRow("a quarter turn onto the worm")
        << QString::fromUtf16(QuarterBoard) << QRect(11, 9, 3, 1) << BoardTurn::QuarterTurn;
    QTest::newRow("the worm facing a block")
        << QString::fromUtf16(WormBeforeABlock) << QRect(5, 15, 3, 1) << BoardTurn::MirrorLeftRight;
    QTest::newRow("a region over the border")
        << QString::fromUtf16(TurnBoard) << QRect(0, 0, 3, 3) << BoardTurn::MirrorLeftRight;
}

void BoardToolsTest::aTurnThatWouldBreakARuleIsRefused()
{
    QFETCH(QString, board);
    QFETCH(QRect, region);
    QFETCH(BoardTurn, turn);
    QVERIFY(!turnRegion(levelFromText(board), region, turn));
}

void BoardToolsTest::theWallBrushJoinsItsWalls_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QList<int>>("laid");
    QTest::addColumn<QList<int>>("cleared");
    QTest::addColumn<QString>("expected");

    // The brush's boards start from the new-level template.
    const QString empty = drawn(NewLevelTemplate());
    QTest::newRow("a room's outline") << empty << rectangleCells(cellAt(3, 3), cellAt(8, 6), false) << QList<int>{}
                                      << drawn(BrushedRoom);
    QTest::newRow("a wall down from a wall's middle")
        << empty << (lineCells(cellAt(3, 3), cellAt(7, 3)) + lineCells(cellAt(5, 4), cellAt(5, 5))) << QList<int>{}
        << drawn(BrushedJointBelow);
    QTest::newRow("a wall out of a wall's side")
        << empty << (lineCells(cellAt(5, 2), cellAt(5, 6)) + QList<int>{cellAt(6, 4)}) << QList<int>{}
        << drawn(BrushedJointBeside);
    QTest::newRow("a lone cell") << empty << QList<int>{cellAt(8, 8)} << QList<int>{} << drawn(BrushedBlock);
    QTest::newRow("a cell left alone by clearing its neighbour")
        << empty << QList<int>{cellAt(8, 8), cellAt(9, 8)} << QList<int>{cellAt(9, 8)} << drawn(BrushedBlock);
    QTest::newRow("walls out of the border")
        << empty << QList<int>{cellAt(1, 5), cellAt(2, 5), cellAt(10, 1), cellAt(0, 7)} << QList<int>{}
        << drawn(BrushedFromTheBorder);
    QTest::newRow("up to the worm, not in front of it nor on it")
        << drawn(test::levelWithWorm(263, StepLeft)) << QList<int>{260, 261, 262, 263} << QList<int>{} << drawn(BrushedBesideTheWorm);
}

void BoardToolsTest::theWallBrushJoinsItsWalls()
{
    QFETCH(QString, board);
    QFETCH(QList<int>, laid);
    QFETCH(QList<int>, cleared);
    QFETCH(QString, expected);

    TLevel level = levelFromText(board);
    brushWalls(level, laid, false);
    brushWalls(level, cleared, true);
    QCOMPARE(drawn(level), expected);
}

void BoardToolsTest::theWormLiesInEachHeading_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<int>>("tiles");
    QTest::addColumn<int>("front");

    QTest::newRow("left") << int(StepLeft) << QList<int>{263, 264, 265} << QList<int>{4, 6, 16} << 262;
    QTest::newRow("right") << int(StepRight) << QList<int>{263, 262, 261} << QList<int>{2, 6, 14} << 264;
    QTest::newRow("up") << int(StepUp) << QList<int>{263, 288, 313} << QList<int>{1, 5, 13} << 238;
    QTest::newRow("down") << int(StepDown) << QList<int>{263, 238, 213} << QList<int>{3, 7, 15} << 288;
}

void BoardToolsTest::theWormLiesInEachHeading()
{
    QFETCH(int, heading);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, tiles);
    QFETCH(int, front);

    TLevel level = NewLevelTemplate();
    QVERIFY(wormFits(level, 263, heading));
    layWorm(level, 263, heading, true);
    QCOMPARE(editorWormHeading(level), std::optional<int>(heading));
    QList<int> laidCells;
    QList<int> laidTiles;
    for (const EditorWormPiece &piece : editorWormPieces(level)) {
        laidCells.append(piece.cell);
        laidTiles.append(piece.tile.number);
        QCOMPARE(level.cell(piece.cell), quint8(WormCell));
    }
    QCOMPARE(laidCells, cells);
    QCOMPARE(laidTiles, tiles);
    QCOMPARE(wormFrontCell(level), front);
    QCOMPARE(int(level.Direction), heading);
    QVERIFY(!mayPaint(level, front));
    QVERIFY(mayPaint(level, 263 - heading * 3));
}

void BoardToolsTest::aWormThatDoesNotFitIsRefused_data()
{
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("heading");

    QTest::newRow("tail on the left border") << cellAt(2, 5) << int(StepRight);
    QTest::newRow("tail on the right border") << cellAt(22, 5) << int(StepLeft);
    QTest::newRow("tail on the bottom border") << cellAt(5, 17) << int(StepUp);
    QTest::newRow("facing the top border") << cellAt(5, 1) << int(StepUp);
    QTest::newRow("facing a block") << cellAt(4, 10) << int(StepLeft);
}

void BoardToolsTest::aWormThatDoesNotFitIsRefused()
{
    QFETCH(int, head);
    QFETCH(int, heading);

    TLevel level = NewLevelTemplate();
    level.cell(cellAt(3, 10)) = Block;
    QVERIFY(!wormFits(level, head, heading));
}

void BoardToolsTest::copiedCellsTravelAsText()
{
    // The worm and the apple, which no palette places, are left behind.
    TLevel level = levelFromText(FillBoard);
    level.cell(cellAt(12, 9)) = Apple;
    const CellClipboard cells = CellClipboard::copyOf(level, QRect(10, 8, 12, 3));
    QCOMPARE(cells.toText(), QStringLiteral("cells 12 3\n..........Bb\n............\n............\n"));
    const auto back = CellClipboard::fromText(cells.toText());
    QVERIFY(back);
    QCOMPARE(*back, cells);

    const auto whole = CellClipboard::fromText(FillBoard);
    QVERIFY(whole);
    QCOMPARE(whole->width(), 23);
    QCOMPARE(whole->height(), 18);
    QCOMPARE(whole->code(1, 1), quint8(CornerTopLeft));
    QCOMPARE(whole->code(11, 9), quint8(Floor));
}

void BoardToolsTest::textsThatHoldNoCellsAreRefused_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("words") << QStringLiteral("Hallo Welt");
    QTest::newRow("no cells") << QStringLiteral("cells 0 1\n");
    QTest::newRow("a row short") << QStringLiteral("cells 2 2\n..\n");
    QTest::newRow("a row too long") << QStringLiteral("cells 2 1\n...\n");
    QTest::newRow("wider than the inner board") << QStringLiteral("cells 24 1\n") + QString(24, u'.') + u'\n';
    QTest::newRow("the worm") << QStringLiteral("cells 1 1\nw\n");
    QTest::newRow("cherries, which no palette places") << QStringLiteral("cells 1 1\nc\n");
}

void BoardToolsTest::textsThatHoldNoCellsAreRefused()
{
    QFETCH(QString, text);
    QVERIFY(!CellClipboard::fromText(text));
}

QTEST_APPLESS_MAIN(BoardToolsTest)
#include "tst_boardtools.moc"
