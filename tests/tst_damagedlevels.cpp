// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamefixture.h"

#include <QRandomGenerator>
#include <QTest>

#include <cstring>

using namespace tarso;
using namespace tarso::game;
using test::GameFixture;

namespace {

// A level that is sound but for one kind of damage, with garbage where the damage is.
TLevel damagedLevel(QRandomGenerator &random, int kind)
{
    TLevel level = test::validLevel("EINS");
    switch (kind) {
    case 0: // no border at all
        for (int n = 1; n <= CellCount; ++n)
            if (isBorderCell(n))
                level.cell(n) = quint8(random.bounded(2) ? Floor : random.bounded(256));
        break;
    case 1: // worm fields anywhere
        level.HeadCell = quint16(random.bounded(65536));
        level.MidCell = quint16(random.bounded(65536));
        level.TailCell = quint16(random.bounded(65536));
        break;
    case 2: // a heading that is no step
        level.Direction = qint8(random.bounded(256) - 128);
        break;
    default: // any cell codes inside
        for (int n = 1; n <= CellCount; ++n)
            if (!isBorderCell(n) && random.bounded(4) == 0)
                level.cell(n) = quint8(random.bounded(256));
        break;
    }
    return level;
}

// Every tile the rules draw lies on a cell of the board and exists in its strip.
void checkDrawnTiles(const test::RecordingView &view)
{
    for (const auto &drawn : view.drawn) {
        QVERIFY2(isCell(drawn.cell), qPrintable(QStringLiteral("a tile drawn on cell %1").arg(drawn.cell)));
        QVERIFY2(
            isStripTile(drawn.tile),
            qPrintable(
                QStringLiteral("tile %1 of a strip of %2").arg(drawn.tile.number).arg(tileCount(drawn.tile.strip))));
    }
}

// Plays a whole game on the records with random keys; it must end, as every game does, when
// its lives or its levels run out. A failed check stops the game there: the helpers' checks
// return from the helper only, so each caller asks whether the test has failed.
void playThrough(std::vector<TLevel> records, quint32 seed)
{
    GameFixture game(std::move(records), seed);
    QRandomGenerator keys(seed);
    const int keyCodes[] = {32, 37, 38, 39, 40, 65, 98, 100, 101, 102};
    game.newGame(1);
    // Far more ticks than three lives on two levels of 60 seconds with a few alarm clocks take.
    constexpr int TickLimit = 40000;
    int tick = 0;
    for (; tick < TickLimit && game.state.GameInPlay; ++tick) {
        if (keys.bounded(3) == 0)
            game.rules.FormKeyDown(keyCodes[keys.bounded(10)]);
        if (!game.view.stepTimer)
            game.rules.FormKeyDown(37); // resume a pause
        game.rules.SchrittTimer();
        checkDrawnTiles(game.view);
        if (QTest::currentTestFailed())
            return;
        game.view.drawn.clear();
        QVERIFY(game.state.WormLength <= CellCount);
    }
    QVERIFY2(!game.state.GameInPlay,
             qPrintable(QStringLiteral("game %1 still runs after %2 ticks").arg(seed).arg(tick)));
}

} // namespace

// The rules must survive any level file: no crash, no endless loop, whatever the records hold.
class DamagedLevelsTest : public QObject {
    Q_OBJECT

private slots:
    void randomRecordsArePlayedWithoutHarm();
    void levelsWithOneKindOfDamage_data();
    void levelsWithOneKindOfDamage();
};

void DamagedLevelsTest::randomRecordsArePlayedWithoutHarm()
{
    QRandomGenerator random(4711);
    for (quint32 game = 0; game < 60 && !QTest::currentTestFailed(); ++game)
        playThrough({NewLevelTemplate(), test::randomRecord(random), test::randomRecord(random)}, game + 1);
}

void DamagedLevelsTest::levelsWithOneKindOfDamage_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("no border") << 0;
    QTest::newRow("worm fields anywhere") << 1;
    QTest::newRow("heading that is no step") << 2;
    QTest::newRow("any codes inside") << 3;
}

void DamagedLevelsTest::levelsWithOneKindOfDamage()
{
    QFETCH(int, kind);
    QRandomGenerator random(quint32(1000 + kind));
    for (quint32 game = 0; game < 40 && !QTest::currentTestFailed(); ++game)
        playThrough({NewLevelTemplate(), damagedLevel(random, kind), damagedLevel(random, kind)}, game + 1);
}

QTEST_GUILESS_MAIN(DamagedLevelsTest)
#include "tst_damagedlevels.moc"
