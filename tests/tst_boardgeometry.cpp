// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "cellcodes.h"

#include <QTest>

using namespace tarso;

// Pins down the board arithmetic on fixed examples: cell numbers from 1 to 500 against columns,
// rows and 20-pixel squares, the split into border and inner cells, the four steps to a neighbour,
// and the picture each cell code gets. Most checks are table-driven: Qt Test runs a slot once for
// each row that its `_data` partner adds, and QFETCH reads the columns by name, so names and types
// must agree in both. The slots share no state and can run in any order.
class BoardGeometryTest : public QObject {
    Q_OBJECT

private slots:
    void cellsLieRowByRowFromTheTopLeft_data();
    void cellsLieRowByRowFromTheTopLeft();
    void pixelsOutsideTheBoardBelongToNoCell_data();
    void pixelsOutsideTheBoardBelongToNoCell();
    void borderIsTheOuterRingAndTheRestIsInner();
    void headingsAreTheFourNeighbourSteps();
    void eachCodeHasItsTile_data();
    void eachCodeHasItsTile();
    void codesWithoutMeaningHaveNoTile_data();
    void codesWithoutMeaningHaveNoTile();
};

void BoardGeometryTest::cellsLieRowByRowFromTheTopLeft_data()
{
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("pixel");

    // Cells count from 1 while columns and rows count from 0, so cell = row * 25 + column + 1:
    // column 24 of row 1 is 25 + 24 + 1 = 50, with its corner at pixel (480, 20).
    QTest::newRow("first cell") << 1 << 0 << 0 << QPoint(0, 0);
    QTest::newRow("end of the top row") << 25 << 24 << 0 << QPoint(480, 0);
    QTest::newRow("start of the second row") << 26 << 0 << 1 << QPoint(0, 20);
    QTest::newRow("end of the second row") << 50 << 24 << 1 << QPoint(480, 20);
    QTest::newRow("50 + 1 starts the third row") << 51 << 0 << 2 << QPoint(0, 40);
    QTest::newRow("last cell") << 500 << 24 << 19 << QPoint(480, 380);
}

void BoardGeometryTest::cellsLieRowByRowFromTheTopLeft()
{
    QFETCH(int, cell);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QPoint, pixel);

    QCOMPARE(cellColumn(cell), column);
    QCOMPARE(cellRow(cell), row);
    QCOMPARE(cellAt(column, row), cell);
    QCOMPARE(cellPixel(cell), pixel);
    QCOMPARE(cellRect(cell), QRect(pixel, QSize(20, 20)));
    QCOMPARE(cellAtPixel(pixel), cell);
    // The square's far corner must still give the same cell: for cell 26 that is pixel (19, 39),
    // one short of the next column and row.
    QCOMPARE(cellAtPixel(pixel + QPoint(19, 19)), cell);
}

void BoardGeometryTest::pixelsOutsideTheBoardBelongToNoCell_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("cell");

    // Plain division would not catch these: -1 / 20 is 0 in C++, which looks like column 0, and x
    // = 500 gives column 25, which would count on to cell 26 in the next row.
    QTest::newRow("left of the board") << QPoint(-1, 0) << 0;
    QTest::newRow("above the board") << QPoint(0, -1) << 0;
    QTest::newRow("right of the board") << QPoint(500, 0) << 0;
    QTest::newRow("below the board") << QPoint(0, 400) << 0;
    QTest::newRow("last pixel") << QPoint(499, 399) << 500;
}

void BoardGeometryTest::pixelsOutsideTheBoardBelongToNoCell()
{
    QFETCH(QPoint, pixel);
    QFETCH(int, cell);
    QCOMPARE(cellAtPixel(pixel), cell);
}

void BoardGeometryTest::borderIsTheOuterRingAndTheRestIsInner()
{
    int inner = 0;
    for (int n = 1; n <= CellCount; ++n)
        inner += isInnerCell(n) ? 1 : 0;
    // 23 inner columns times 18 inner rows.
    QCOMPARE(inner, 414);

    for (int n : {1, 25, 26, 50, 51, 475, 476, 500})
        QVERIFY2(isBorderCell(n) && !isInnerCell(n), qPrintable(QString::number(n)));
    for (int n : {27, 49, 52, 474})
        QVERIFY2(isInnerCell(n), qPrintable(QString::number(n)));
    // Numbers just off either end of the board are not inner cells.
    QVERIFY(!isInnerCell(0));
    QVERIFY(!isInnerCell(501));
}

void BoardGeometryTest::headingsAreTheFourNeighbourSteps()
{
    for (int step : {-25, -1, 1, 25})
        QVERIFY(isStep(step));
    // 24 and 26 lead to diagonal neighbours, 2 and -2 skip a cell.
    for (int other : {0, 2, -2, 24, 26, 32, -26})
        QVERIFY2(!isStep(other), qPrintable(QString::number(other)));
}

void BoardGeometryTest::eachCodeHasItsTile_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<Strip>("strip");
    QTest::addColumn<int>("tile");
    QTest::addColumn<int>("sourceLeft");

    // A tile starts at (tile - 1) * 20 in its strip, so tile 12 starts at 220.
    QTest::newRow("floor is the last Rahmen tile") << 0 << Strip::Rahmen << 12 << 220;
    QTest::newRow("horizontal wall is the first") << 1 << Strip::Rahmen << 1 << 0;
    QTest::newRow("block") << 7 << Strip::Rahmen << 7 << 120;
    QTest::newRow("arrow up") << 11 << Strip::Rahmen << 11 << 200;
    QTest::newRow("apple") << 20 << Strip::Things << 1 << 0;
    QTest::newRow("exit") << 25 << Strip::Things << 6 << 100;
    // Codes 26 to 29 lie between exit and blue door, but the tiles run on without a gap: 25 has
    // tile 6, 30 has tile 7.
    QTest::newRow("blue door") << 30 << Strip::Things << 7 << 120;
    QTest::newRow("violet key") << 35 << Strip::Things << 12 << 220;
}

void BoardGeometryTest::eachCodeHasItsTile()
{
    QFETCH(int, code);
    QFETCH(Strip, strip);
    QFETCH(int, tile);
    QFETCH(int, sourceLeft);

    const auto found = tileForCode(code);
    // A failed QVERIFY returns from the slot, so the optional is dereferenced below only when it
    // holds a tile.
    QVERIFY(found.has_value());
    QCOMPARE(*found, (Tile{strip, tile}));
    QCOMPARE(tileSourceRect(found->number, CellSize), QRect(sourceLeft, 0, 20, 20));
    // At double size both offset and side double: tile 12 starts at 440 and is 40 wide.
    QCOMPARE(tileSourceRect(found->number, 2 * CellSize), QRect(2 * sourceLeft, 0, 40, 40));
    QVERIFY(isKnownCode(code));
}

void BoardGeometryTest::codesWithoutMeaningHaveNoTile_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("known");

    // Code 100 is known yet has no single tile, so the two questions need separate answers.
    QTest::newRow("the worm is drawn piece by piece") << 100 << true;
    for (int code : {12, 19, 26, 29, 36, 99, 101, 255})
        QTest::addRow("code %d", code) << code << false;
}

void BoardGeometryTest::codesWithoutMeaningHaveNoTile()
{
    QFETCH(int, code);
    QFETCH(bool, known);
    QVERIFY(!tileForCode(code).has_value());
    QCOMPARE(isKnownCode(code), known);
}

QTEST_GUILESS_MAIN(BoardGeometryTest)
#include "tst_boardgeometry.moc"
