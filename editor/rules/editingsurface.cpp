// SPDX-License-Identifier: GPL-3.0-or-later

// The editing surface: the palettes, painting and clearing cells, and the worm.

#include "boardgeometry.h"
#include "cellpicture.h"
#include "editorrules.h"
#include "palette.h"
#include "wallbrush.h"
#include "wormplacement.h"

namespace tarso::editor {

void EditorRules::selectEntry(const QString &pfeil, int row, quint8 selectedCode)
{
    state.SelectedCode = selectedCode;
    view.movePfeil(pfeil, PaletteEntryPitch * row + 5);
}

void EditorRules::Auswahl1MouseDown(int y)
{
    const int row = y / PaletteEntryPitch;
    if (y >= 0 && row < int(Auswahl1Entries.size()))
        selectEntry(QStringLiteral("<--"), row, Auswahl1Entries[std::size_t(row)].selectedCode);
}

void EditorRules::Auswahl2MouseDown(int y)
{
    const int row = y / PaletteEntryPitch;
    if (y >= 0 && row < int(Auswahl2Entries.size()))
        selectEntry(QStringLiteral("-->"), row, Auswahl2Entries[std::size_t(row)].selectedCode);
}

int EditorRules::Randfeld(int x, int y)
{
    const int n = cellAtPixel(QPoint(x, y));
    return isInnerCell(n) ? n : 0;
}

// A disabled board takes no press, as the window's disabled panel passes none on.
void EditorRules::SpielfeldMouseDown(MouseButton button, int x, int y)
{
    if (!boardEditable || pressTool(button, x, y))
        return;
    stroke.emplace(button, QPoint(x, y));
    beforeStroke = state.CurLevel;
    const int n = Randfeld(x, y);
    if (n == 0)
        return;
    // The first press on an editable cell counts as a change, whatever it then changes.
    if (!state.Modified)
        setModified(true);
    actOnCell(button, n);
    recordStrokeStep();
}

void EditorRules::SpielfeldMouseMove(MouseButton button, int x, int y)
{
    showPointer(x, y);
    if (!boardEditable || moveTool(button, x, y) || !stroke || button != stroke->button())
        return;
    // A second worm on every cell the pointer crosses would only move the one worm along.
    if (button == MouseButton::Left && state.SelectedCode == WormSelection)
        return;
    const TLevel beforeMove = state.CurLevel;
    for (const int n : stroke->moveTo(QPoint(x, y)))
        actOnCell(button, n);
    // Unlike a press, a drag counts as a change only where it changed a cell: one begun on the
    // border may cross cells that hold what it paints.
    if (!state.Modified && state.CurLevel != beforeMove)
        setModified(true);
    recordStrokeStep();
}

// What a press does to an editable cell, and a drag to each one it enters.
void EditorRules::actOnCell(MouseButton button, int n)
{
    TLevel &level = state.CurLevel;

    if (tool == Tool::WallBrush && button != MouseButton::Other) {
        const TLevel before = level;
        if (brushWalls(level, {n}, button == MouseButton::Right))
            redrawChangedCells(before);
        return;
    }
    if (button == MouseButton::Right) {
        const bool wormField = level.hasWorm() && (n == level.HeadCell || n == level.MidCell || n == level.TailCell);
        if (level.cell(n) == WormCell && wormField) {
            LoescheWurm();
        } else {
            LoescheFeld(n);
            level.cell(n) = Floor;
        }
        return;
    }
    if (button != MouseButton::Left)
        return;
    if (state.SelectedCode == WormSelection) {
        // The title picture never gets a worm, and nothing is placed on the worm.
        if (state.LevelNo > 0 && level.cell(n) != WormCell)
            ShowWurm(n);
        return;
    }
    if (level.cell(n) == WormCell)
        return;
    // The cell in front of the head stays free, so that the worm's first step is safe.
    if (n == wormFrontCell(level))
        return;
    const quint8 code = codeForSelection(state.SelectedCode).value_or(Floor);
    level.cell(n) = code;
    view.drawTile(n, tileForCode(code).value_or(FloorTile), true);
}

// A press and its drag are one step, taken when they first change the working copy: a drag
// has no end the rules hear of, and its later cells join the step already taken.
void EditorRules::recordStrokeStep()
{
    if (beforeStroke && recordStep(*beforeStroke))
        beforeStroke.reset();
}

// The worm lies in the heading chosen, the described one looking left until the user turns it.
void EditorRules::ShowWurm(int n)
{
    // A worm that does not fit is refused without a word.
    if (!wormFits(state.CurLevel, n, placedHeading))
        return;
    if (state.CurLevel.hasWorm())
        LoescheWurm();
    layWorm(state.CurLevel, n, placedHeading, wormTurned);
    drawEditorWorm();
}

// Clears the cells of the record's worm. A worm from a file may lie elsewhere than the
// editor puts it, or name cells it does not hold: only its worm cells inside the border go.
void EditorRules::LoescheWurm()
{
    TLevel &level = state.CurLevel;
    for (const int cell : {int(level.HeadCell), int(level.MidCell), int(level.TailCell)}) {
        if (isInnerCell(cell) && level.cell(cell) == WormCell) {
            LoescheFeld(cell);
            level.cell(cell) = Floor;
        }
    }
    level.HeadCell = 0;
    level.MidCell = 0;
    level.TailCell = 0;
}

void EditorRules::LoescheFeld(int n)
{
    view.drawTile(n, FloorTile, true);
}

// Every cell as cellPicture shows it, the same as a click or an undo draws it. Tiles cover
// their cells whole, so none needs the floor beneath it first.
void EditorRules::SpielfeldPaint()
{
    for (int n = 1; n <= CellCount; ++n)
        view.drawTile(n, cellPicture(state.CurLevel, n), false);
    view.paintBoard();
}

// The working copy was `shown` until now: only the cells whose picture differs are drawn anew.
void EditorRules::redrawChangedCells(const TLevel &shown)
{
    for (int n = 1; n <= CellCount; ++n) {
        const Tile picture = cellPicture(state.CurLevel, n);
        if (picture != cellPicture(shown, n))
            view.drawTile(n, picture, true);
    }
}

void EditorRules::drawEditorWorm()
{
    for (const EditorWormPiece &piece : editorWormPieces(state.CurLevel))
        view.drawTile(piece.cell, piece.tile, true);
}

} // namespace tarso::editor
