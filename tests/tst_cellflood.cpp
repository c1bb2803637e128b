// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellflood.h"
#include "levelfixtures.h"

#include <QTest>

using namespace tarso;
using proof::CellFlood;

Q_DECLARE_METATYPE(CellFlood::Way)
Q_DECLARE_METATYPE(CellFlood::Entry)

namespace {

// A wall down the middle: the upper left room opens onto the right one through an arrow that
// points into it (cell 113), the lower left room through one that points out of it (cell 363).
const char16_t ArrowsIntoAndOutOfARoom[] = uR"(level 0
/-----------------------\
|...........|...........|
|...........|...........|
|...........|...........|
|...........>...........|
|...........|...........|
|...........|...........|
|...........|...........|
|...........|...........|
|-----------|...........|
|...........|...........|
|...........|...........|
|...........|...........|
|...........|...........|
|...........<...........|
|...........|...........|
|...........|...........|
|...........|...........|
|...........|...........|
L-----------------------J
)";

// A corridor along the top row with a code of no meaning in it, which holds the worm in front.
const char16_t CodeWithoutMeaningInACorridor[] = uR"(level 0
/-----------------------\
|....?..................|
|-----------------------|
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
code 31 50
)";

// A damaged level: floor all over, no border at all.
const char16_t NoBorder[] = uR"(level 0
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
.........................
)";

CellFlood::Board boardOf(const TLevel &level)
{
    CellFlood::Board board{};
    for (int n = 1; n <= CellCount; ++n)
        board[std::size_t(n)] = level.cell(n);
    return board;
}

} // namespace

class CellFloodTest : public QObject {
    Q_OBJECT

private slots:
    void floodCountsOnlyStepsTheWormGoesOnWith_data();
    void floodCountsOnlyStepsTheWormGoesOnWith();
};

void CellFloodTest::floodCountsOnlyStepsTheWormGoesOnWith_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<CellFlood::Way>("way");
    QTest::addColumn<CellFlood::Entry>("entry");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("cells");
    // The steps the flood counts for each of `cells`, -1 where it does not reach it.
    QTest::addColumn<QList<int>>("steps");

    using Way = CellFlood::Way;
    using Entry = CellFlood::Entry;
    const QString arrows = QString::fromUtf16(ArrowsIntoAndOutOfARoom);
    // Towards cell 119 in the right room: from the arrow into it, the cell before it, the arrow
    // out of it, the cell before that arrow and one further into its room.
    const QList<int> byTheArrows{cellAt(12, 4), cellAt(6, 4), cellAt(12, 14), cellAt(11, 14), cellAt(6, 14)};
    QTest::newRow("towards a cell, an arrow leads in only along its way")
        << arrows << Way::In << Entry::WithTheStep << cellAt(18, 4) << byTheArrows << QList<int>{6, 12, 16, -1, -1};
    QTest::newRow("towards a cell from some side, an arrow leads in either way")
        << arrows << Way::In << Entry::FromSomeSide << cellAt(18, 4) << byTheArrows << QList<int>{6, 12, 16, 17, 22};
    QTest::newRow("a code that holds the worm is no way on")
        << QString::fromUtf16(CodeWithoutMeaningInACorridor) << Way::Out << Entry::FromSomeSide << cellAt(1, 1)
        << QList<int>{cellAt(4, 1), cellAt(5, 1), cellAt(6, 1)} << QList<int>{3, -1, -1};
    // Cells 250 and 251 follow each other in their numbers, but lie at the two ends of the board.
    QTest::newRow("no step across the board's edge")
        << QString::fromUtf16(NoBorder) << Way::Out << Entry::FromSomeSide << cellAt(24, 9)
        << QList<int>{cellAt(0, 10), cellAt(0, 9)} << QList<int>{25, 24};
}

void CellFloodTest::floodCountsOnlyStepsTheWormGoesOnWith()
{
    QFETCH(QString, text);
    QFETCH(CellFlood::Way, way);
    QFETCH(CellFlood::Entry, entry);
    QFETCH(int, start);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, steps);

    CellFlood flood(way, entry);
    flood.startAt(start);
    flood.spread(boardOf(test::levelFromText(text)));
    QList<int> counted;
    for (const int cell : cells)
        counted.append(flood.steps(cell));
    QCOMPARE(counted, steps);
}

QTEST_GUILESS_MAIN(CellFloodTest)
#include "tst_cellflood.moc"
