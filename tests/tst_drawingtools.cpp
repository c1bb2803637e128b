// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing tools in the editor's rules: each tool used as the window uses it, through the
// rules' command entry point and the board's press, move and release, on boards that reach the
// border, the worm, a door and arrows; each use one step of the history; the preview and Escape;
// cells passed from one editor to another through the clipboard.

#include "boardgeometry.h"
#include "editorfixture.h"
#include "levelfixtures.h"
#include "textlevel.h"

#include <QTest>

#include <map>

using namespace tarso;
using namespace tarso::editor;
using test::EditorFixture;

namespace {

// A room, a blue door and key, the worm at 263..265 looking left (its front cell 262) and four
// arrows from the left border; the results of the scripts below on it.
const char16_t ToolBoard[] = uR"(level 0
password "WERKZEUG"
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

const char16_t LineOfBlocks[] = uR"(level 0
password "WERKZEUG"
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
|....@@@@@@.www@@@@@@@@@|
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

const char16_t OutlineOfArrows[] = uR"(level 0
password "WERKZEUG"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|^^^^^^^^^^^^^^^^^^^^^..|
|^/----\.............^..|
|^|....|.............^..|
|^|....|.............^..|
|^L----J.............^..|
|^...................^..|
|^...................^..|
|^^^^^^^^^^^^^^^^^^^^^..|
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

const char16_t RoomCleared[] = uR"(level 0
password "WERKZEUG"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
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

const char16_t RoomPoisoned[] = uR"(level 0
password "WERKZEUG"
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

const char16_t BrushedCorner[] = uR"(level 0
password "WERKZEUG"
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
|..-----\...............|
|.......|...............|
|.......|...............|
|>>>>...|...............|
|.......|...............|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t RoomMovedOverTheWorm[] = uR"(level 0
password "WERKZEUG"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|......../----\.....Bb..|
|........|....|.........|
|........|..www.........|
|........L----J.........|
|.......................|
|.......................|
|.......................|
|>>>>...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t ArrowsCut[] = uR"(level 0
password "WERKZEUG"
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
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t DoorCleared[] = uR"(level 0
password "WERKZEUG"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|./----\................|
|.|....|................|
|.|....|................|
|.L----J................|
|.......................|
|.......................|
|.......................|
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

const char16_t ArrowsMirrored[] = uR"(level 0
password "WERKZEUG"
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

const char16_t ArrowsStoodUp[] = uR"(level 0
password "WERKZEUG"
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
|.v.....................|
|.v.....................|
|.v.....................|
|.v.....................|
|.......................|
L-----------------------J
)";

const char16_t BoardMirrored[] = uR"(level 0
password "WERKZEUG"
worm head 263 mid 262 tail 261 heading 1
/-----------------------\
|.......................|
|................/----\.|
|................|....|.|
|................|....|.|
|................L----J.|
|.......................|
|.......................|
|..bB...................|
|.......................|
|.........www...........|
|.......................|
|.......................|
|.......................|
|.......................|
|...................<<<<|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

const char16_t WormFacingUp[] = uR"(level 0
password "WERKZEUG"
worm head 141 mid 166 tail 191 heading -25
/-----------------------\
|.......................|
|./----\................|
|.|....|................|
|.|....|................|
|.L----J.......w........|
|..............w........|
|..............w........|
|...................Bb..|
|.......................|
|.......................|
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

const char16_t OneBlock[] = uR"(level 0
password "WERKZEUG"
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
|...........@...........|
|.......................|
|.......................|
|>>>>...................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";


std::vector<TLevel> toolSet()
{
    return {NewLevelTemplate(), test::levelFromText(ToolBoard)};
}

QString drawn(const TLevel &level)
{
    return formatTextLevel(1, level);
}

// The commands a script names.
const std::map<QString, EditorCommand> ScriptCommands{
    {QStringLiteral("none"), EditorCommand::NoTool},
    {QStringLiteral("line"), EditorCommand::LineTool},
    {QStringLiteral("rectangle"), EditorCommand::RectangleTool},
    {QStringLiteral("filled"), EditorCommand::FilledRectangleTool},
    {QStringLiteral("fill"), EditorCommand::FillTool},
    {QStringLiteral("selection"), EditorCommand::SelectionTool},
    {QStringLiteral("brush"), EditorCommand::WallBrushTool},
    {QStringLiteral("copy"), EditorCommand::CopySelection},
    {QStringLiteral("cut"), EditorCommand::CutSelection},
    {QStringLiteral("paste"), EditorCommand::PasteCells},
    {QStringLiteral("delete"), EditorCommand::DeleteSelection},
    {QStringLiteral("mirror"), EditorCommand::MirrorLeftRight},
    {QStringLiteral("flip"), EditorCommand::MirrorTopBottom},
    {QStringLiteral("half"), EditorCommand::HalfTurn},
    {QStringLiteral("quarter"), EditorCommand::QuarterTurn},
    {QStringLiteral("turnworm"), EditorCommand::TurnWorm},
    {QStringLiteral("undo"), EditorCommand::Undo},
};

// Runs a script of steps, each "WORD ARGUMENTS": "entry K" chooses entry K of the left palette,
// a command's name runs it, "press|move|release L|R CELL" acts with the button on a pixel of
// the cell, "release L X Y" lets go at a pixel, "hover CELL" moves with no button, "escape"
// presses Escape.
void run(EditorFixture &editor, const QStringList &script)
{
    for (const QString &step : script) {
        const QStringList words = step.split(u' ');
        const QString &word = words.front();
        if (ScriptCommands.contains(word)) {
            editor.rules.command(ScriptCommands.at(word));
        } else if (word == u"entry") {
            editor.rules.Auswahl1MouseDown(25 * words[1].toInt());
        } else if (word == u"escape") {
            editor.rules.FormKeyPress(EscapeKey);
        } else if (word == u"hover") {
            const QPoint pixel = EditorFixture::pixelIn(words[1].toInt());
            editor.rules.SpielfeldMouseHover(pixel.x(), pixel.y());
        } else {
            const MouseButton button = words[1] == u"L" ? MouseButton::Left : MouseButton::Right;
            const QPoint pixel = words.size() == 4 ? QPoint(words[2].toInt(), words[3].toInt())
                                                   : EditorFixture::pixelIn(words[2].toInt());
            if (word == u"press")
                editor.rules.SpielfeldMouseDown(button, pixel.x(), pixel.y());
            else if (word == u"move")
                editor.rules.SpielfeldMouseMove(button, pixel.x(), pixel.y());
            else if (word == u"release")
                editor.rules.SpielfeldMouseUp(button, pixel.x(), pixel.y());
            else
                qFatal("no such step: %s", qPrintable(step));
        }
    }
}

} // namespace

class DrawingToolsTest : public QObject {
    Q_OBJECT

private slots:
    void eachToolKeepsTheRulesAndIsOneStep_data();
    void eachToolKeepsTheRulesAndIsOneStep();
    void aDragIsPreviewedAndAppliedOnRelease();
    void escapeCancelsADrag_data();
    void escapeCancelsADrag();
    void cellsPassFromOneEditorToAnother();
    void theCellUnderTheMouseIsReported();
    void theWormKeepsTheRecordsHeadingUntilTurned();
    void theToolsTakeNothingOnADisabledBoard();
};

void DrawingToolsTest::eachToolKeepsTheRulesAndIsOneStep_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("steps");

    // Cells of the board rows: 25 r + c + 1 for column c and row r.
    QTest::newRow("a line of blocks through the worm, dragged out over the border")
        << QStringList{"entry 6", "line", "press L 256", "move L 266", "release L 530 210"} << drawn(test::levelFromText(LineOfBlocks)) << 1;
    QTest::newRow("an outline of arrows round the room and over the door")
        << QStringList{"entry 10", "rectangle", "press L 27", "move L 100", "release L 222"}
        << drawn(test::levelFromText(OutlineOfArrows)) << 1;
    QTest::newRow("a filled rectangle with the right button clears")
        << QStringList{"filled", "press R 27", "release R 159"} << drawn(test::levelFromText(RoomCleared)) << 1;
    QTest::newRow("fill within the room's walls")
        << QStringList{"entry 14", "fill", "press L 79"} << drawn(test::levelFromText(RoomPoisoned)) << 1;
    QTest::newRow("the wall brush round a corner")
        << QStringList{"brush", "press L 304", "move L 309", "move L 409", "release L 409"}
        << drawn(test::levelFromText(BrushedCorner)) << 1;
    QTest::newRow("the room moved over the worm, which stays")
        << QStringList{"selection", "press L 53", "move L 133", "release L 133", "press L 79", "move L 236",
                       "release L 236"}
        << drawn(test::levelFromText(RoomMovedOverTheWorm)) << 1;
    QTest::newRow("the arrows cut to floor")
        << QStringList{"selection", "press L 377", "release L 380", "cut"} << drawn(test::levelFromText(ArrowsCut)) << 1;
    QTest::newRow("the door and key cleared")
        << QStringList{"selection", "press L 221", "release L 222", "delete"}
        << drawn(test::levelFromText(DoorCleared)) << 1;
    QTest::newRow("the arrows mirrored in their selection")
        << QStringList{"selection", "press L 377", "release L 380", "mirror"}
        << drawn(test::levelFromText(ArrowsMirrored)) << 1;
    QTest::newRow("the arrows stood on their side")
        << QStringList{"selection", "press L 377", "release L 380", "quarter"}
        << drawn(test::levelFromText(ArrowsStoodUp)) << 1;
    QTest::newRow("the whole board mirrored, the worm with it")
        << QStringList{"mirror"} << drawn(test::levelFromText(BoardMirrored)) << 1;
    QTest::newRow("mirrored back and forth, two steps")
        << QStringList{"mirror", "mirror"} << drawn(test::levelFromText(ToolBoard)) << 2;
    QTest::newRow("the worm placed facing up")
        << QStringList{"turnworm", "entry 11", "press L 141"} << drawn(test::levelFromText(WormFacingUp)) << 1;
    QTest::newRow("no tool after a tool paints as described")
        << QStringList{"entry 6", "line", "none", "press L 313"} << drawn(test::levelFromText(OneBlock))
        << 1;
    QTest::newRow("a pasted copy dropped where the mouse is")
        << QStringList{"selection", "press L 377", "release L 380", "copy", "delete", "paste", "hover 378",
                       "press L 378"}
        << drawn(test::levelFromText(ToolBoard)).replace(QStringLiteral("|>>>>..."), QStringLiteral("|.>>>>..")) << 2;
}

// After the script the board is as expected, and exactly `steps` undos bring back the board the
// script began on.
void DrawingToolsTest::eachToolKeepsTheRulesAndIsOneStep()
{
    QFETCH(QStringList, script);
    QFETCH(QString, expected);
    QFETCH(int, steps);

    EditorFixture editor(toolSet());
    run(editor, script);
    QCOMPARE(drawn(editor.state.CurLevel), expected);
    QVERIFY(editor.state.Modified);
    for (int step = 1; step < steps; ++step)
        editor.rules.command(EditorCommand::Undo);
    QVERIFY(editor.state.CurLevel != editor.state.Levels[1]);
    editor.rules.command(EditorCommand::Undo);
    QCOMPARE(drawn(editor.state.CurLevel), QString(drawn(editor.state.Levels[1])));
    QVERIFY(!editor.view.isEnabled(Control::Undo));
}

void DrawingToolsTest::aDragIsPreviewedAndAppliedOnRelease()
{
    EditorFixture editor(toolSet());
    run(editor, {"entry 6", "line", "press L 256", "move L 261"});
    QCOMPARE(editor.state.CurLevel, editor.state.Levels[1]);
    QVERIFY(editor.view.cellsOnScreen().isEmpty());
    QList<CellTile> expected;
    for (int n = 256; n <= 261; ++n)
        expected.append({n, {Strip::Rahmen, 7}});
    QCOMPARE(editor.view.preview, expected);

    run(editor, {"move L 266"});
    // The front cell and the worm are left out.
    QCOMPARE(editor.view.preview.size(), 7);
    QCOMPARE(editor.view.preview.back().cell, 266);
    run(editor, {"release L 261"});
    QVERIFY(editor.view.preview.isEmpty());
    QCOMPARE(editor.view.cellsOnScreen(), (QList<int>{256, 257, 258, 259, 260, 261}));
}

void DrawingToolsTest::escapeCancelsADrag_data()
{
    QTest::addColumn<QStringList>("script");

    QTest::newRow("a line") << QStringList{"line", "press L 256", "move L 261"};
    QTest::newRow("a move of the selection") << QStringList{"selection", "press L 377", "release L 380", "press L 377", "move L 300"};
    QTest::newRow("a paste") << QStringList{"selection", "press L 377", "release L 380", "copy", "paste", "hover 300"};
}

void DrawingToolsTest::escapeCancelsADrag()
{
    QFETCH(QStringList, script);

    EditorFixture editor(toolSet());
    run(editor, script);
    QVERIFY(!editor.view.preview.isEmpty());
    run(editor, {"escape", "release L 300"});
    QVERIFY(editor.view.preview.isEmpty());
    QCOMPARE(drawn(editor.state.CurLevel), drawn(editor.state.Levels[1]));
}

void DrawingToolsTest::cellsPassFromOneEditorToAnother()
{
    EditorFixture from(toolSet());
    EditorFixture to({NewLevelTemplate(), test::levelWithWorm(263, StepLeft)});
    run(from, {"selection", "press L 53", "release L 133", "copy"});
    QCOMPARE(from.view.clipboard, QStringLiteral("cells 6 4\n/----\\\n|....|\n|....|\nL----J\n"));

    // The system clipboard is the one both editors share.
    to.view.clipboard = from.view.clipboard;
    run(to, {"paste", "hover 30", "press L 30"});
    TLevel expected = test::levelWithWorm(263, StepLeft);
    const TLevel room = test::levelFromText(ToolBoard);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 6; ++column)
            expected.cell(cellAt(4 + column, 1 + row)) = room.cell(cellAt(2 + column, 2 + row));
    QCOMPARE(drawn(to.state.CurLevel), drawn(expected));
    QCOMPARE(to.view.selection, QRect(4, 1, 6, 4));
}

void DrawingToolsTest::theCellUnderTheMouseIsReported()
{
    EditorFixture editor(toolSet());
    run(editor, {"hover 263"});
    QCOMPARE(editor.view.pointerCell, 263);
    editor.rules.SpielfeldMouseHover(-3, 50);
    QCOMPARE(editor.view.pointerCell, 0);
    editor.rules.SpielfeldMouseMove(MouseButton::Left, 2, 2);
    QCOMPARE(editor.view.pointerCell, 1);
}

// A record from elsewhere may head another way than its worm lies: the described placement keeps
// its heading, a turned one writes its own.
void DrawingToolsTest::theWormKeepsTheRecordsHeadingUntilTurned()
{
    TLevel level = test::levelFromText(ToolBoard);
    level.Direction = StepDown;
    EditorFixture editor({NewLevelTemplate(), level});
    run(editor, {"entry 11", "press L 305"});
    QCOMPARE(int(editor.state.CurLevel.Direction), int(StepDown));
    QCOMPARE(int(editor.state.CurLevel.MidCell), 306);
    run(editor, {"turnworm", "turnworm", "turnworm", "turnworm", "press L 410"});
    QCOMPARE(editor.view.wormHeading, int(StepLeft));
    QCOMPARE(int(editor.state.CurLevel.Direction), int(StepLeft));
    QCOMPARE(int(editor.state.CurLevel.HeadCell), 410);
}

void DrawingToolsTest::theToolsTakeNothingOnADisabledBoard()
{
    std::vector<TLevel> set = toolSet();
    set[0].Password.assign(ProtectionMarker);
    EditorFixture editor(set);
    run(editor, {"fill", "press L 79", "mirror", "selection", "press L 52", "release L 133", "delete"});
    QCOMPARE(editor.state.CurLevel, editor.state.Levels[1]);
    QVERIFY(!editor.state.Modified);
}

QTEST_MAIN(DrawingToolsTest)
#include "tst_drawingtools.moc"
