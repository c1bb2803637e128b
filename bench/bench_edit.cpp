// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one click on the editor's board (the rules with their tile copies into Kopie and
// the changed squares onto the screen), beside the bare tile copies it makes, and of the full
// redraw of a level. Run: build/bin/bench_edit

#include "boardgeometry.h"
#include "editorrules.h"
#include "tilestrips.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tarso;
using namespace tarso::editor;

namespace {

// Draws as the editor window does: every tile into Kopie, then the squares the rules ask for
// from Kopie onto the screen, here a second image of the same size.
class CanvasView : public EditorView, public EditorDialogs {
public:
    CanvasView()
        : strips(TileStrips::load(TileSet::Editor, 1)), kopie(strips.newBoardCanvas()), screen(strips.newBoardCanvas())
    {
    }

    void drawTile(int cell, Tile tile, bool onScreen) override
    {
        QPainter kopiePainter(&kopie);
        strips.drawTile(kopiePainter, cell, tile);
        if (onScreen) {
            QPainter screenPainter(&screen);
            screenPainter.drawImage(cellRect(cell), kopie, cellRect(cell));
        }
    }
    void paintBoard() override
    {
        QPainter screenPainter(&screen);
        screenPainter.drawImage(QPoint(0, 0), kopie);
    }
    void setControlEnabled(Control, bool) override {}
    void showPassword(const QString &, bool) override {}
    QString passwordText() const override { return {}; }
    void showLevelNr(const QString &) override {}
    void showNumberEntry() override {}
    void hideNumberEntry() override {}
    QString numberText() const override { return {}; }
    void focusNumberEntry() override {}
    void focusPasswordField() override {}
    void movePfeil(const QString &, int) override {}
    void setClipboardText(const QString &) override {}
    QString clipboardText() const override { return {}; }
    void startTestGame(const QByteArray &, int) override {}
    void startProof() override {}
    void showMessage(Icon, const QString &, std::optional<QPoint>) override {}
    Answer ask(const QString &, bool, QPoint) override { return Answer::Abort; }
    void tellStandardError(const QString &) override {}
    std::optional<FilePath> askFileToOpen(const FilePath &) override { return std::nullopt; }
    std::optional<FilePath> askFileToSaveAs(const FilePath &) override { return std::nullopt; }

    TileStrips strips;
    QImage kopie;
    QImage screen;
};

// The editor on a level with the worm at 263..265 and a few of every kind of cell. Nothing is
// saved; its files would lie in a folder of its own.
struct Editor {
    QTemporaryDir folder;
    CanvasView view;
    EditorState state;
    EditorRules rules{state, view, view, folder.path()};

    Editor()
    {
        TLevel level = NewLevelTemplate();
        const quint8 codes[] = {1, 7, 8, 11, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35};
        for (int i = 0; i < 140; ++i)
            level.cell(cellAt(1 + i % 23, 1 + i / 23)) = codes[i % std::size(codes)];
        level.HeadCell = 263;
        level.MidCell = 264;
        level.TailCell = 265;
        for (int n = 263; n <= 265; ++n)
            level.cell(n) = WormCell;
        state.Levels[0] = NewLevelTemplate();
        state.Levels[1] = level;
        state.LastLevel = 1;
        state.SavedLastLevel = 1;
        state.LevelNo = 1;
        rules.LevelAnsicht();
    }

    void press(MouseButton button, int cell)
    {
        rules.SpielfeldMouseDown(button, CellSize * cellColumn(cell) + 5, CellSize * cellRow(cell) + 5);
    }
};

} // namespace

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
    Editor editor;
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
    Editor editor;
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
    Editor editor;
    QBENCHMARK {
        editor.rules.SpielfeldPaint();
    }
}

QTEST_GUILESS_MAIN(EditBenchmark)
#include "bench_edit.moc"
