// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one click on the editor's board (the rules with their tile copies into Kopie and
// the changed squares onto the screen), beside the bare tile copies it makes, and of the full
// redraw of a level. Run: build/bin/bench_edit

#include "editorcanvas.h"

#include <QTest>

using namespace tarso;
using namespace tarso::bench;

class EditBenchmark : public QObject {
    Q_OBJECT

private slots:
    void paintClickWithItsTileCopies();
    void bareTileCopiesOfAPaintClick();
    void wormMoveClickWithItsTileCopies();
    void bareTileCopiesOfAWormMove();
    void fullRedraw();
};

void EditBenchmark::paintClickWithItsTileCopies()
{
    CanvasEditor editor;
    editor.state.SelectedCode = 7;
    QBENCHMARK {
        editor.press(MouseButton::Left, 338);
    }
}

void EditBenchmark::bareTileCopiesOfAPaintClick()
{
    CanvasView view;
    QBENCHMARK {
        view.drawTile(338, {Strip::Rahmen, 7}, true);
    }
}

// The worm goes back and forth between two places: three squares cleared, three drawn.
void EditBenchmark::wormMoveClickWithItsTileCopies()
{
    CanvasEditor editor;
    editor.state.SelectedCode = 12;
    int click = 0;
    QBENCHMARK {
        editor.press(MouseButton::Left, ++click % 2 ? 363 : 263);
    }
    QVERIFY(editor.state.CurLevel.HeadCell == 263 || editor.state.CurLevel.HeadCell == 363);
}

void EditBenchmark::bareTileCopiesOfAWormMove()
{
    CanvasView view;
    const Tile worm[] = {{Strip::Wurm, 4}, {Strip::Wurm, 6}, {Strip::Wurm, 16}};
    QBENCHMARK {
        for (int i = 0; i < 3; ++i)
            view.drawTile(263 + i, FloorTile, true);
        for (int i = 0; i < 3; ++i)
            view.drawTile(363 + i, worm[i], true);
    }
}

void EditBenchmark::fullRedraw()
{
    CanvasEditor editor;
    QBENCHMARK {
        editor.rules.SpielfeldPaint();
    }
}

QTEST_GUILESS_MAIN(EditBenchmark)
#include "bench_edit.moc"
