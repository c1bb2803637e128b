// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "editorrules.h"
#include "tilestrips.h"

#include <QPainter>
#include <QTemporaryDir>

#include <iterator>

namespace tarso::bench {

using namespace tarso::editor;

// Draws as the editor window does: every tile into Kopie, then the squares the rules ask for
// from Kopie onto the screen, here a second image of the same size.
class CanvasView : public EditorView, public EditorDialogs {
public:
    CanvasView()
        : strips(TileStrips::load(TileSet::Editor, 1)), kopie(strips.newBoardCanvas()), screen(strips.newBoardCanvas())
    {
    }

    // A tile drawn with onScreen false reaches only Kopie; the screen gets it when paintBoard
    // copies the whole image or a later draw copies that square.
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
    // From here on the overrides do nothing or give a fixed answer: empty text, Abort or no file.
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
    void startTestGame(const QByteArray &, int) override {}
    void startProof() override {}
    void levelTableChanged() override {}
    void showPreview(const QList<CellTile> &) override {}
    void clearPreview() override {}
    void showSelection(const QRect &) override {}
    void showPointerCell(int) override {}
    void showTool(Tool, int) override {}
    void putOnClipboard(const QString &) override {}
    QString clipboardText() const override { return {}; }
    void showMessage(Icon, const QString &, std::optional<QPoint>) override {}
    Answer ask(const QString &, bool, QPoint) override { return Answer::Abort; }
    void tellStandardError(const QString &) override {}
    std::optional<FilePath> askFileToOpen(const FilePath &) override { return std::nullopt; }
    std::optional<FilePath> askFileToSaveAs(const FilePath &) override { return std::nullopt; }

    // Must stay above the two images: members are initialised in the order they are declared, and
    // strips makes both images.
    TileStrips strips;
    QImage kopie;
    QImage screen;
};

// The editor on a level with the worm at 263..265 and a few of every kind of cell. Nothing is
// saved; its files would lie in a folder of its own.
struct CanvasEditor {
    QTemporaryDir folder;
    CanvasView view;
    EditorState state;
    // Built from the three members above, so it is declared after them and destroyed before them.
    // CanvasView is both the EditorView and the EditorDialogs, hence view twice.
    EditorRules rules{state, view, view, folder.path()};

    CanvasEditor()
    {
        TLevel level = NewLevelTemplate();
        const quint8 codes[] = {1, 7, 8, 11, 22, 23, 24, 25, 30, 31, 32, 33, 34, 35};
        // The 14 codes come round ten times, in runs of 23 cells: i = 22 gives cellAt(23, 1), i =
        // 23 gives cellAt(1, 2), and the last, i = 139, gives cellAt(2, 7).
        for (int i = 0; i < 140; ++i)
            level.cell(cellAt(1 + i % 23, 1 + i / 23)) = codes[i % std::size(codes)];
        level.HeadCell = 263;
        level.MidCell = 264;
        level.TailCell = 265;
        // The worm is held twice, as the three numbers above and as WormCell in those cells, and
        // the two must agree: fillOfTheWholeBoard, which replaces the cells, writes these three
        // again.
        for (int n = 263; n <= 265; ++n)
            level.cell(n) = WormCell;
        state.Levels[0] = NewLevelTemplate();
        state.Levels[1] = level;
        state.LastLevel = 1;
        state.SavedLastLevel = 1;
        state.LevelNo = 1;
        // Comes last, once Levels and LevelNo are set: the constructor itself fills only Levels,
        // while the benchmarks work on CurLevel.
        rules.LevelAnsicht();
    }

    void press(MouseButton button, int cell)
    {
        // The rules take pixels, x before y: a point 5 in from the cell's left and top edges.
        rules.SpielfeldMouseDown(button, CellSize * cellColumn(cell) + 5, CellSize * cellRow(cell) + 5);
    }
};

} // namespace tarso::bench
