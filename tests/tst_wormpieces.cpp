// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "levelfixtures.h"
#include "wormpieces.h"

#include <QTest>

using namespace tarso;

// Checks the tile numbers chosen for the worm's head, body and tail from its steps, and the list
// of pieces laid out for a worm at its start. Each check is table driven: Qt Test calls the slot
// ending in _data to fill the rows, then runs the slot of the same name once per row, so column
// names and types must match the QFETCH lines. The metatype declared here lets a row carry a whole
// list of pieces.
Q_DECLARE_METATYPE(std::vector<WormPiece>)

class WormPiecesTest : public QObject {
    Q_OBJECT

private slots:
    void headLooksWhereItMoves_data();
    void headLooksWhereItMoves();
    void bodyPieceJoinsTheWayInAndTheWayOut_data();
    void bodyPieceJoinsTheWayInAndTheWayOut();
    void startWormLiesBehindItsHead_data();
    void startWormLiesBehindItsHead();
};

void WormPiecesTest::headLooksWhereItMoves_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("tail");

    // A step is the difference between cell numbers: 25 for a row, 1 for a column. The tail tile
    // is the head tile plus 12.
    QTest::newRow("up") << -25 << 1 << 13;
    QTest::newRow("right") << 1 << 2 << 14;
    QTest::newRow("down") << 25 << 3 << 15;
    QTest::newRow("left") << -1 << 4 << 16;
    QTest::newRow("no step") << 32 << 0 << 0;
}

void WormPiecesTest::headLooksWhereItMoves()
{
    QFETCH(int, step);
    QFETCH(int, head);
    QFETCH(int, tail);
    QCOMPARE(headTile(step), head);
    QCOMPARE(tailTile(step), tail);
}

void WormPiecesTest::bodyPieceJoinsTheWayInAndTheWayOut_data()
{
    QTest::addColumn<int>("entered");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("tile");

    QTest::newRow("straight up") << -25 << -25 << 5;
    QTest::newRow("straight right") << 1 << 1 << 6;
    QTest::newRow("straight down") << 25 << 25 << 7;
    QTest::newRow("straight left") << -1 << -1 << 8;
    // A corner depends on the two sides it joins, so two routes share each tile: moving up enters
    // from the bottom, moving left enters from the right.
    QTest::newRow("up, then right: bottom and right") << -25 << 1 << 9;
    QTest::newRow("left, then down: right and bottom") << -1 << 25 << 9;
    QTest::newRow("right, then down: left and bottom") << 1 << 25 << 10;
    QTest::newRow("up, then left: bottom and left") << -25 << -1 << 10;
    QTest::newRow("down, then left: top and left") << 25 << -1 << 11;
    QTest::newRow("right, then up: left and top") << 1 << -25 << 11;
    QTest::newRow("left, then up: right and top") << -1 << -25 << 12;
    QTest::newRow("down, then right: top and right") << 25 << 1 << 12;
    // Turning straight back joins no two different sides, hence 0.
    QTest::newRow("reversal has no piece") << 1 << -1 << 0;
}

void WormPiecesTest::bodyPieceJoinsTheWayInAndTheWayOut()
{
    QFETCH(int, entered);
    QFETCH(int, leaves);
    QFETCH(int, tile);
    QCOMPARE(bodyTile(entered, leaves), tile);
}

void WormPiecesTest::startWormLiesBehindItsHead_data()
{
    QTest::addColumn<int>("head");
    QTest::addColumn<int>("heading");
    QTest::addColumn<std::vector<WormPiece>>("pieces");

    // Pieces run from head to tail, each cell being the previous one minus the heading: 263 - (-1)
    // = 264, then 265.
    QTest::newRow("the editor's worm, heading left")
        << 263 << -1 << std::vector<WormPiece>{{263, 4}, {264, 8}, {265, 16}};
    QTest::newRow("heading right") << 265 << 1 << std::vector<WormPiece>{{265, 2}, {264, 6}, {263, 14}};
    QTest::newRow("heading up") << 238 << -25 << std::vector<WormPiece>{{238, 1}, {263, 5}, {288, 13}};
    QTest::newRow("heading down") << 288 << 25 << std::vector<WormPiece>{{288, 3}, {263, 7}, {238, 15}};
    QTest::newRow("no worm") << 0 << -1 << std::vector<WormPiece>{};
    QTest::newRow("heading that is no step") << 263 << 3 << std::vector<WormPiece>{};
    // Heading up puts the other pieces at 505 and 530; the whole list is then empty, without even
    // the head.
    QTest::newRow("tail beyond the last cell") << 480 << -25 << std::vector<WormPiece>{};
}

void WormPiecesTest::startWormLiesBehindItsHead()
{
    QFETCH(int, head);
    QFETCH(int, heading);
    QFETCH(std::vector<WormPiece>, pieces);

    // Only head and heading vary between rows; the rest stays as the template has it.
    TLevel level = NewLevelTemplate();
    level.HeadCell = quint16(head);
    level.Direction = qint8(heading);
    // Vector equality also checks the order and number of pieces.
    QVERIFY(startWormPieces(level) == pieces);
}

QTEST_GUILESS_MAIN(WormPiecesTest)
#include "tst_wormpieces.moc"
