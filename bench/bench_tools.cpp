// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the drawing tools' largest uses, each well under a frame (16 ms): a fill of the
// whole inner board and a mirror of the whole board, each with its undo step and the squares it
// redraws in Kopie and on the screen. Run: build/bin/bench_tools

#include "editorcanvas.h"

#include <QTest>

using namespace tarso;
using namespace tarso::bench;

class ToolsBenchmark : public QObject {
    Q_OBJECT

private slots:
    void fillOfTheWholeBoard();
    void mirrorOfTheWholeBoard();
};

// The inner board empty but for the worm: the presses fill the 410 cells round it with a block
// and with floor by turns.
void ToolsBenchmark::fillOfTheWholeBoard()
{
    CanvasEditor editor;
    editor.state.CurLevel.Cells = NewLevelTemplate().Cells;
    for (int n = 263; n <= 265; ++n)
        editor.state.CurLevel.cell(n) = WormCell;
    editor.rules.SpielfeldPaint();
    editor.state.SelectedCode = Block;
    editor.rules.command(EditorCommand::FillTool);
    int press = 0;
    QBENCHMARK {
        editor.press(++press % 2 ? MouseButton::Left : MouseButton::Right, 30);
    }
    QCOMPARE(editor.state.CurLevel.cell(30), quint8(press % 2 ? Block : Floor));
}

// The level's 140 cells of every kind and its worm change sides at every mirror; the worm's head
// in the middle column stays where it is, facing the other way.
void ToolsBenchmark::mirrorOfTheWholeBoard()
{
    CanvasEditor editor;
    QBENCHMARK {
        editor.rules.command(EditorCommand::MirrorLeftRight);
    }
    QCOMPARE(int(editor.state.CurLevel.HeadCell), 263);
}

QTEST_GUILESS_MAIN(ToolsBenchmark)
#include "bench_tools.moc"
