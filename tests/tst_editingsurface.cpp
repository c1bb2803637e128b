// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"
#include "editorfixture.h"
#include "levelfixtures.h"
#include "palette.h"

#include <QTest>

#include <array>
#include <span>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;

Q_DECLARE_METATYPE(tarso::editor::MouseButton)

namespace {

// A level with a key and a wall in row 2, the worm at 263..265 looking left (its front cell is
// 262) and a stray worm code at 290, which only a file from elsewhere holds.
const char16_t *const Board = uR"(
level 0
password "FELD"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|........b-.............|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........www.........|
|.............w.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

std::vector<TLevel> boardSet()
{
    return {NewLevelTemplate(), test::levelFromText(Board)};
}

constexpr int Key = 60;
constexpr int Wall = 61;
constexpr int Head = 263;
constexpr int Front = 262;
constexpr int Stray = 290;
constexpr int Empty = 212; // row 8, column 11

Tile rahmen(int tile)
{
    return {Strip::Rahmen, tile};
}
Tile things(int tile)
{
    return {Strip::Things, tile};
}
Tile wurm(int tile)
{
    return {Strip::Wurm, tile};
}

// "cell=code" pairs: the cells that differ from the fixture after the press.
QMap<int, int> changedCells(const TLevel &before, const TLevel &after)
{
    QMap<int, int> changed;
    for (int n = 1; n <= CellCount; ++n)
        if (before.cell(n) != after.cell(n))
            changed.insert(n, after.cell(n));
    return changed;
}

QList<int> cellRange(int first, int last)
{
    QList<int> cells;
    for (int n = first; n <= last; ++n)
        cells.append(n);
    return cells;
}

QMap<int, int> allCoded(const QList<int> &cells, int code)
{
    QMap<int, int> coded;
    for (const int n : cells)
        coded.insert(n, code);
    return coded;
}

// The pointer's way over the board, through a pixel inside each cell.
QList<QPoint> through(const QList<int> &cells)
{
    QList<QPoint> pixels;
    for (const int n : cells)
        pixels.append(EditorFixture::pixelIn(n));
    return pixels;
}

// The columns compareEdit reads: the cells changed ("cell=code"), the head cell after, the
// change flag, and the cells redrawn in order.
void addEditOutcomeColumns()
{
    QTest::addColumn<QMap<int, int>>("changed");
    QTest::addColumn<int>("head");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QList<int>>("redrawn");
}

// What a press or a drag left, against the table's "changed", "head", "modified" and
// "redrawn": only the changed cells are redrawn, each straight onto the screen, with the tile
// of its new code; the table keeps the record as it was.
void compareEdit(const EditorFixture &editor, const TLevel &before)
{
    const TLevel &after = editor.state.CurLevel;
    QTEST(changedCells(before, after), "changed");
    QTEST(int(after.HeadCell), "head");
    QTEST(editor.state.Modified, "modified");
    QTEST(editor.view.isEnabled(Control::LevelBack), "modified");
    QTEST(editor.view.cellsOnScreen(), "redrawn");
    QCOMPARE(editor.view.cellsOnScreen().size(), editor.view.drawn.size());
    QCOMPARE(editor.view.boardPaints, 0);
    QVERIFY(editor.state.Levels[1] == before);
    if (after.HeadCell == 0)
        QCOMPARE(after.MidCell + after.TailCell, 0);
    for (auto [changedCell, code] : changedCells(before, after).asKeyValueRange()) {
        const std::array wormPieces{wurm(4), wurm(6), wurm(16)};
        const std::optional<Tile> tile = code == Floor      ? rahmen(FloorTileNumber)
                                         : code == WormCell ? wormPieces[std::size_t(changedCell - after.HeadCell)]
                                                            : *tileForCode(code);
        QCOMPARE(editor.view.shownOn(changedCell), tile);
    }
}

} // namespace

class EditingSurfaceTest : public QObject {
    Q_OBJECT

private slots:
    void paletteClickChoosesTheEntryAndMovesPfeil_data();
    void paletteClickChoosesTheEntryAndMovesPfeil();
    void paletteEntryShowsTheTileItPlaces_data();
    void paletteEntryShowsTheTileItPlaces();
    void boardPress_data();
    void boardPress();
    void drag_data();
    void drag();
    void wormPlacement_data();
    void wormPlacement();
    void wormOverKeyAndWallLeavesThemEmptyWhenRemoved();
    void fullRedrawShowsCodesAndOnlyTheEditorsWorm();
    void wormFieldsOffTheWormCodesShowTheCells();
    void randfeldGivesEditableCellsOnly_data();
    void randfeldGivesEditableCellsOnly();
};

void EditingSurfaceTest::paletteClickChoosesTheEntryAndMovesPfeil_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("selectedCode");
    QTest::addColumn<QString>("pfeil");
    QTest::addColumn<int>("top");

    const QString left = QStringLiteral("<--");
    const QString right = QStringLiteral("-->");
    // Before each click the right palette's violet key is chosen, so a click that changes
    // nothing shows.
    QTest::newRow("left, first wall") << false << 0 << 1 << left << 5;
    QTest::newRow("left, gap below the first entry") << false << 24 << 1 << left << 5;
    QTest::newRow("left, arrow up") << false << 250 << 11 << left << 255;
    QTest::newRow("left, worm") << false << 279 << 12 << left << 280;
    QTest::newRow("left, clock") << false << 300 << 13 << left << 305;
    QTest::newRow("left, exit in the last gap") << false << 399 << 16 << left << 380;
    QTest::newRow("right, blue door") << true << 0 << 30 << right << 5;
    QTest::newRow("right, violet key's gap") << true << 149 << 35 << right << 130;
    QTest::newRow("right below its sixth entry: nothing") << true << 150 << 35 << right << 130;
    QTest::newRow("right at its foot: nothing") << true << 399 << 35 << right << 130;
}

void EditingSurfaceTest::paletteClickChoosesTheEntryAndMovesPfeil()
{
    QFETCH(bool, right);
    QFETCH(int, y);
    EditorFixture editor(boardSet());
    editor.rules.Auswahl2MouseDown(125);

    if (right)
        editor.rules.Auswahl2MouseDown(y);
    else
        editor.rules.Auswahl1MouseDown(y);

    QTEST(int(editor.state.SelectedCode), "selectedCode");
    QTEST(editor.view.pfeil, "pfeil");
    QTEST(editor.view.pfeilTop, "top");
    QVERIFY(!editor.state.Modified);
}

void EditingSurfaceTest::paletteEntryShowsTheTileItPlaces_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("selectedCode");
    QTest::addColumn<Strip>("strip");
    QTest::addColumn<int>("tile");

    for (int k = 0; k <= 10; ++k)
        QTest::addRow("left %d: wall, block or arrow", k) << false << k << k + 1 << Strip::Rahmen << k + 1;
    QTest::newRow("left 11: the worm's head looking left") << false << 11 << 12 << Strip::Wurm << 4;
    for (int k = 12; k <= 15; ++k)
        QTest::addRow("left %d: clock, heart, poison or exit", k) << false << k << k + 1 << Strip::Things << k - 9;
    for (int k = 0; k <= 5; ++k)
        QTest::addRow("right %d: door or key", k) << true << k << k + 30 << Strip::Things << k + 7;
}

// Each entry shows the very tile that its selection then paints on the board.
void EditingSurfaceTest::paletteEntryShowsTheTileItPlaces()
{
    QFETCH(bool, right);
    QFETCH(int, entry);
    QFETCH(int, selectedCode);
    QFETCH(Strip, strip);
    QFETCH(int, tile);
    const std::span<const PaletteEntry> entries =
        right ? std::span<const PaletteEntry>(Auswahl2Entries) : std::span<const PaletteEntry>(Auswahl1Entries);
    QCOMPARE(entries.size(), right ? 6U : 16U);
    const PaletteEntry &shown = entries[std::size_t(entry)];
    QCOMPARE(int(shown.selectedCode), selectedCode);
    QCOMPARE(shown.picture, (Tile{strip, tile}));

    if (selectedCode == WormSelection)
        return;
    EditorFixture editor(boardSet());
    if (right)
        editor.rules.Auswahl2MouseDown(PaletteEntryPitch * entry);
    else
        editor.rules.Auswahl1MouseDown(PaletteEntryPitch * entry);
    editor.press(MouseButton::Left, Empty);
    QCOMPARE(editor.view.shownOn(Empty), std::optional(shown.picture));
}

void EditingSurfaceTest::boardPress_data()
{
    QTest::addColumn<int>("selectedCode");
    QTest::addColumn<MouseButton>("button");
    QTest::addColumn<int>("cell");
    addEditOutcomeColumns();

    const auto Left = MouseButton::Left;
    const auto Right = MouseButton::Right;
    const QMap<int, int> none;
    const QList<int> nothing;

    QTest::newRow("border, left: nothing at all") << 1 << Left << 1 << none << Head << false << nothing;
    QTest::newRow("border, right: nothing at all") << 1 << Right << 26 << none << Head << false << nothing;
    QTest::newRow("right column: nothing at all") << 1 << Left << 50 << none << Head << false << nothing;
    QTest::newRow("bottom row: nothing at all") << 1 << Right << 480 << none << Head << false << nothing;
    QTest::newRow("middle button only marks") << 1 << MouseButton::Other << Empty << none << Head << true << nothing;

    QTest::newRow("left paints a wall") << 1 << Left << Empty << QMap<int, int>{{Empty, 1}} << Head << true
                                        << QList{Empty};
    QTest::newRow("left paints an arrow")
        << 9 << Left << Empty << QMap<int, int>{{Empty, 9}} << Head << true << QList{Empty};
    QTest::newRow("clock entry writes 22")
        << 13 << Left << Empty << QMap<int, int>{{Empty, 22}} << Head << true << QList{Empty};
    QTest::newRow("exit entry writes 25")
        << 16 << Left << Empty << QMap<int, int>{{Empty, 25}} << Head << true << QList{Empty};
    QTest::newRow("orange key") << 33 << Left << Empty << QMap<int, int>{{Empty, 33}} << Head << true << QList{Empty};
    QTest::newRow("block over the key") << 7 << Left << Key << QMap<int, int>{{Key, 7}} << Head << true << QList{Key};

    QTest::newRow("left on the worm: nothing but the mark") << 1 << Left << 264 << none << Head << true << nothing;
    QTest::newRow("wall in front of the head refused") << 1 << Left << Front << none << Head << true << nothing;
    QTest::newRow("door in front of the head refused") << 30 << Left << Front << none << Head << true << nothing;
    QTest::newRow("left on a stray worm code: nothing") << 1 << Left << Stray << none << Head << true << nothing;

    QTest::newRow("right clears the key")
        << 1 << Right << Key << QMap<int, int>{{Key, 0}} << Head << true << QList{Key};
    QTest::newRow("right on the front cell redraws it") << 1 << Right << Front << none << Head << true << QList{Front};
    QTest::newRow("right on the head removes the worm")
        << 1 << Right << 263 << QMap<int, int>{{263, 0}, {264, 0}, {265, 0}} << 0 << true << QList{263, 264, 265};
    QTest::newRow("right on the tail removes the worm")
        << 1 << Right << 265 << QMap<int, int>{{263, 0}, {264, 0}, {265, 0}} << 0 << true << QList{263, 264, 265};
    QTest::newRow("right on a stray worm code clears that cell alone")
        << 1 << Right << Stray << QMap<int, int>{{Stray, 0}} << Head << true << QList{Stray};
}

void EditingSurfaceTest::boardPress()
{
    QFETCH(int, selectedCode);
    QFETCH(MouseButton, button);
    QFETCH(int, cell);
    EditorFixture editor(boardSet());
    editor.state.SelectedCode = quint8(selectedCode);
    const TLevel before = editor.state.CurLevel;

    editor.press(button, cell);

    compareEdit(editor, before);
}

void EditingSurfaceTest::drag_data()
{
    QTest::addColumn<int>("selectedCode");
    QTest::addColumn<MouseButton>("button");
    QTest::addColumn<MouseButton>("held"); // on the moves after the press
    QTest::addColumn<QList<QPoint>>("way");
    addEditOutcomeColumns();

    const auto Left = MouseButton::Left;
    const auto Right = MouseButton::Right;
    // Row 10 holds the worm at 263..265 and its front cell 262; 251 and 275 are its border.
    const QList<int> rowButWorm = cellRange(252, 261) + cellRange(266, 274);
    const QList<int> wormCells{263, 264, 265};

    QTest::newRow("left across the worm's row in one move")
        << 1 << Left << Left << through({251, 275}) << allCoded(rowButWorm, 1) << Head << true << rowButWorm;
    QTest::newRow("left across the worm's row cell by cell")
        << 1 << Left << Left << through(cellRange(251, 275)) << allCoded(rowButWorm, 1) << Head << true << rowButWorm;
    QTest::newRow("back and forth: each cell once")
        << 1 << Left << Left << through({212, 214, 212, 214}) << allCoded({212, 213, 214}, 1) << Head << true
        << QList{212, 213, 214};
    const QList<int> diagonal{cellAt(2, 2), cellAt(3, 3), cellAt(4, 4), cellAt(5, 5), cellAt(6, 6)};
    QTest::newRow("a diagonal jump fills the cells between")
        << 13 << Left << Left << through({diagonal.front(), diagonal.back()}) << allCoded(diagonal, 22) << Head << true
        << diagonal;
    const QList<int> steep{cellAt(2, 2), cellAt(2, 3), cellAt(3, 4), cellAt(3, 5),
                           cellAt(3, 6), cellAt(4, 7), cellAt(4, 8)};
    QTest::newRow("a steep jump: one cell a row")
        << 30 << Left << Left << through({steep.front(), steep.back()}) << allCoded(steep, 30) << Head << true << steep;
    QTest::newRow("out over the border and back in: only the cells inside")
        << 1 << Left << Left
        << QList<QPoint>{EditorFixture::pixelIn(252), QPoint(-30, 250), EditorFixture::pixelIn(302)}
        << allCoded({252, 302}, 1) << Head << true << QList{252, 302};
    QTest::newRow("along the border: nothing at all")
        << 1 << Left << Left << through({cellAt(0, 2), cellAt(0, 19), cellAt(24, 19), cellAt(24, 0)})
        << QMap<int, int>{} << Head << false << QList<int>{};
    // A press on the border marks nothing; the drag marks the level only where it changes it.
    QTest::newRow("from the border, clearing floor: no change")
        << 1 << Right << Right << through({26, 30}) << QMap<int, int>{} << Head << false << cellRange(27, 30);
    QTest::newRow("from the border, painting: a change")
        << 1 << Left << Left << through({251, 253}) << allCoded({252, 253}, 1) << Head << true << QList{252, 253};

    QTest::newRow("right across row 2 clears the key and the wall")
        << 1 << Right << Right << through({51, 75}) << QMap<int, int>{{Key, 0}, {Wall, 0}} << Head << true
        << cellRange(52, 74);
    QTest::newRow("right over the worm removes it whole")
        << 1 << Right << Right << through({262, 266}) << allCoded(wormCells, 0) << 0 << true
        << QList{262, 263, 264, 265, 264, 265, 266};

    QTest::newRow("the worm entry places by the press alone")
        << 12 << Left << Left << through({Empty, Empty + 5})
        << QMap<int, int>{{Empty, WormCell}, {Empty + 1, WormCell}, {Empty + 2, WormCell}, {263, 0}, {264, 0}, {265, 0}}
        << Empty << true << QList{263, 264, 265, Empty, Empty + 1, Empty + 2};
    QTest::newRow("moves with another button than the press do nothing")
        << 1 << Left << Right << through({Empty, Empty + 3}) << allCoded({Empty}, 1) << Head << true << QList{Empty};
}

void EditingSurfaceTest::drag()
{
    QFETCH(int, selectedCode);
    QFETCH(MouseButton, button);
    QFETCH(MouseButton, held);
    QFETCH(QList<QPoint>, way);
    EditorFixture editor(boardSet());
    editor.state.SelectedCode = quint8(selectedCode);
    const TLevel before = editor.state.CurLevel;

    editor.pressAt(button, way.front());
    editor.moveThrough(held, way.sliced(1));

    compareEdit(editor, before);
}

void EditingSurfaceTest::wormPlacement_data()
{
    QTest::addColumn<int>("levelNo");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("head");

    // Each column counted from 0: the editable ones are 1..23.
    QTest::newRow("to a free place") << 1 << Empty << Empty;
    QTest::newRow("one cell to the left of itself") << 1 << Front << Front;
    QTest::newRow("head in column 21, tail beside the border") << 1 << cellAt(21, 8) << cellAt(21, 8);
    QTest::newRow("head in column 22 refused") << 1 << cellAt(22, 8) << Head;
    QTest::newRow("head in column 23 refused") << 1 << cellAt(23, 8) << Head;
    QTest::newRow("head beside the left wall refused") << 1 << cellAt(1, 8) << Head;
    QTest::newRow("wall left of the head refused") << 1 << Wall + 1 << Head;
    QTest::newRow("key left of the head refused") << 1 << Wall << Head;
    QTest::newRow("stray worm code left of the head refused") << 1 << Stray + 1 << Head;
    QTest::newRow("over a key and a wall") << 1 << Key - 1 << Key - 1;
    QTest::newRow("never on the title record") << 0 << Empty << 0;
    QTest::newRow("never on the worm itself") << 1 << Head + 1 << Head;
}

void EditingSurfaceTest::wormPlacement()
{
    QFETCH(int, levelNo);
    QFETCH(int, cell);
    QFETCH(int, head);
    std::vector<TLevel> levels = boardSet();
    levels[0] = NewLevelTemplate();
    EditorFixture editor(levels, levelNo);
    editor.state.SelectedCode = 12;
    const TLevel before = editor.state.CurLevel;

    editor.press(MouseButton::Left, cell);

    const TLevel &after = editor.state.CurLevel;
    QCOMPARE(int(after.HeadCell), head);
    QVERIFY(editor.state.Modified);
    // Nothing is reported, of a refused worm either.
    QCOMPARE(editor.dialogs.shown, QStringList());
    QCOMPARE(editor.dialogs.standardError, QStringList());
    if (head == before.HeadCell) {
        QVERIFY(after == before);
        QVERIFY(editor.view.drawn.isEmpty());
        return;
    }
    // Exactly the worm's three cells hold the worm code, lying to the right of the head.
    QCOMPARE(int(after.MidCell), head + 1);
    QCOMPARE(int(after.TailCell), head + 2);
    QCOMPARE(after.Direction, -1);
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(after.cell(n) == WormCell, (n >= head && n <= head + 2) || n == Stray);
    // The old worm is cleared before the new one is drawn: head, straight piece, tail.
    const QList<int> expected{263, 264, 265, head, head + 1, head + 2};
    QCOMPARE(editor.view.cellsOnScreen(), expected);
    QCOMPARE(editor.view.shownOn(head), wurm(4));
    QCOMPARE(editor.view.shownOn(head + 1), wurm(6));
    QCOMPARE(editor.view.shownOn(head + 2), wurm(16));
    for (const int old : {263, 264, 265})
        if (old < head || old > head + 2)
            QCOMPARE(editor.view.shownOn(old), rahmen(FloorTileNumber));
}

void EditingSurfaceTest::wormOverKeyAndWallLeavesThemEmptyWhenRemoved()
{
    EditorFixture editor(boardSet());
    editor.state.SelectedCode = 12;
    editor.press(MouseButton::Left, Key - 1);
    editor.press(MouseButton::Right, Key);

    const TLevel &level = editor.state.CurLevel;
    QCOMPARE(int(level.HeadCell), 0);
    for (const int n : {Key - 1, Key, Wall})
        QCOMPARE(int(level.cell(n)), int(Floor));
}

void EditingSurfaceTest::fullRedrawShowsCodesAndOnlyTheEditorsWorm()
{
    // A vertical worm whose heading has it lie across, as a damaged file may hold, and codes
    // without a picture.
    TLevel level = test::levelFromText(uR"(
level 0
worm head 213 mid 238 tail 263 heading 1
code 60 26
code 61 12
code 62 27
code 63 28
code 64 29
/-----------------------\
|.......................|
|........?????..........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........w..@........|
|...........w...tpO.....|
|...........w...........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)");
    EditorFixture editor({NewLevelTemplate(), level});

    editor.rules.SpielfeldPaint();

    QCOMPARE(editor.view.boardPaints, 1);
    QVERIFY(editor.view.cellsOnScreen().isEmpty());
    // The border as the template has it; inside, the block, a clock, a violet key and an orange
    // door, codes 26..29 with the Things tile of code - 19, and floor everywhere else: under the
    // worm and on the code without a picture.
    const QMap<int, Tile> inside{{216, rahmen(7)}, {242, things(3)}, {243, things(12)}, {244, things(9)},
                                 {60, things(7)},  {62, things(8)},  {63, things(9)},   {64, things(10)}};
    const TLevel border = NewLevelTemplate();
    for (int n = 1; n <= CellCount; ++n)
        QCOMPARE(editor.view.shownOn(n), inside.contains(n) ? inside[n] : tileForCode(border.cell(n)));

    // The same level as the editor lays its worm out shows the worm's pieces.
    level = test::levelWithWorm(Head, -1);
    EditorFixture own({NewLevelTemplate(), level});
    QCOMPARE(own.view.drawn.size(), 0);
    own.rules.SpielfeldPaint();
    QCOMPARE(own.view.shownOn(Head), wurm(4));
    QCOMPARE(own.view.shownOn(Head + 1), wurm(6));
    QCOMPARE(own.view.shownOn(Head + 2), wurm(16));
}

void EditingSurfaceTest::wormFieldsOffTheWormCodesShowTheCells()
{
    // Worm fields that name three cells in a row without the worm code, as a damaged file may.
    TLevel level = test::levelWithWorm(Head, -1);
    level.cell(Head) = Floor;
    level.cell(Head + 1) = Floor;
    level.cell(Head + 2) = Block;
    EditorFixture editor({NewLevelTemplate(), level});
    editor.rules.SpielfeldPaint();
    QCOMPARE(editor.view.shownOn(Head), rahmen(FloorTileNumber));
    QCOMPARE(editor.view.shownOn(Head + 2), rahmen(7));

    // A wall painted there shows on the board and on every redraw, as undo and redo redraw too.
    editor.state.SelectedCode = 1;
    editor.press(MouseButton::Left, Head + 1);
    QCOMPARE(editor.view.shownOn(Head + 1), rahmen(1));
    editor.rules.UndoClick();
    editor.rules.RedoClick();
    QCOMPARE(editor.view.shownOn(Head + 1), rahmen(1));
    editor.rules.SpielfeldPaint();
    QCOMPARE(editor.view.shownOn(Head + 1), rahmen(1));
}

void EditingSurfaceTest::randfeldGivesEditableCellsOnly_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("cell");

    QTest::newRow("top-left corner") << 0 << 0 << 0;
    QTest::newRow("first editable cell") << 20 << 20 << 27;
    QTest::newRow("its last pixel") << 39 << 39 << 27;
    QTest::newRow("last editable cell of row 1") << 479 << 20 << 49;
    QTest::newRow("right column") << 480 << 20 << 0;
    QTest::newRow("past the board's right edge") << 505 << 20 << 0;
    QTest::newRow("last editable cell") << 460 << 379 << 474;
    QTest::newRow("bottom row") << 460 << 380 << 0;
    QTest::newRow("left column") << 19 << 200 << 0;
}

void EditingSurfaceTest::randfeldGivesEditableCellsOnly()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QTEST(EditorRules::Randfeld(x, y), "cell");
}

QTEST_GUILESS_MAIN(EditingSurfaceTest)
#include "tst_editingsurface.moc"
