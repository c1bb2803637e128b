// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing tools beside the described painting: lines, rectangles, fill, the selection with
// its clipboard, mirroring and turning, and the worm's heading.

#include "boardfill.h"
#include "boardgeometry.h"
#include "boardshapes.h"
#include "cellpicture.h"
#include "editorrules.h"
#include "paintrule.h"
#include "palette.h"
#include "wormplacement.h"

#include <algorithm>

namespace tarso::editor {

namespace {

int floorDivide(int value)
{
    return value >= 0 ? value / CellSize : (value - CellSize + 1) / CellSize;
}

// The column and row of a pixel, held inside the border: a drag that leaves the inner board
// goes on along its edge.
QPoint innerPosition(int x, int y)
{
    return {std::clamp(floorDivide(x), InnerBoard.left(), InnerBoard.right()),
            std::clamp(floorDivide(y), InnerBoard.top(), InnerBoard.bottom())};
}

int cellOf(QPoint position)
{
    return cellAt(position.x(), position.y());
}

QPoint positionOf(int cell)
{
    return {cellColumn(cell), cellRow(cell)};
}

bool paintsShapes(Tool tool)
{
    return tool == Tool::Line || tool == Tool::Rectangle || tool == Tool::FilledRectangle || tool == Tool::Fill;
}

// What a tool lays: the chosen code with the left button, floor with the right one.
quint8 codeFor(MouseButton button, quint8 selectedCode)
{
    return button == MouseButton::Left ? codeForSelection(selectedCode).value_or(Floor) : quint8(Floor);
}

QList<int> shapeCells(Tool tool, int from, int to)
{
    if (tool == Tool::Line)
        return lineCells(from, to);
    return rectangleCells(from, to, tool == Tool::FilledRectangle);
}

// Where cells go: wanted for their top-left cell, moved over just far enough to lie inside.
QPoint placeFor(const CellClipboard &cells, QPoint wanted)
{
    return {std::clamp(wanted.x(), InnerBoard.left(), InnerBoard.right() + 1 - cells.width()),
            std::clamp(wanted.y(), InnerBoard.top(), InnerBoard.bottom() + 1 - cells.height())};
}

struct PlacedCode {
    int cell;
    quint8 code;
};

// The cells' codes where they land with their top-left cell at `topLeft`, on the cells that may
// take them.
QList<PlacedCode> placedCodes(const TLevel &level, const CellClipboard &cells, QPoint topLeft)
{
    QList<PlacedCode> placed;
    for (int row = 0; row < cells.height(); ++row) {
        for (int column = 0; column < cells.width(); ++column) {
            const int n = cellAt(topLeft.x() + column, topLeft.y() + row);
            if (mayPaint(level, n))
                placed.append({n, cells.code(column, row)});
        }
    }
    return placed;
}

void dropCells(TLevel &level, const CellClipboard &cells, QPoint topLeft)
{
    for (const PlacedCode &placed : placedCodes(level, cells, topLeft))
        level.cell(placed.cell) = placed.code;
}

} // namespace

// The commands of the tools; false for every other command.
bool EditorRules::toolCommand(EditorCommand command)
{
    if (const std::optional<Tool> chosen = toolChosenBy(command)) {
        chooseTool(*chosen);
        return true;
    }
    switch (command) {
    case EditorCommand::CopySelection: copySelection(); return true;
    case EditorCommand::CutSelection:
        copySelection();
        deleteSelection();
        return true;
    case EditorCommand::PasteCells: pasteCells(); return true;
    case EditorCommand::DeleteSelection: deleteSelection(); return true;
    case EditorCommand::MirrorLeftRight: turnCells(BoardTurn::MirrorLeftRight); return true;
    case EditorCommand::MirrorTopBottom: turnCells(BoardTurn::MirrorTopBottom); return true;
    case EditorCommand::HalfTurn: turnCells(BoardTurn::HalfTurn); return true;
    case EditorCommand::QuarterTurn: turnCells(BoardTurn::QuarterTurn); return true;
    case EditorCommand::TurnWorm: turnWorm(); return true;
    default: break;
    }
    return false;
}

// A new tool starts afresh: what the last one was doing is dropped, its selection with it.
void EditorRules::chooseTool(Tool chosen)
{
    cancelToolDrag();
    select({});
    tool = chosen;
    view.showTool(tool, placedHeading);
}

void EditorRules::turnWorm()
{
    placedHeading = headingTurnedClockwise(placedHeading);
    wormTurned = true;
    view.showTool(tool, placedHeading);
}

void EditorRules::select(const QRect &cells)
{
    selection = cells;
    view.showSelection(selection);
}

// A drag that has not been let go leaves the board as it was; pasted cells not yet dropped go.
void EditorRules::cancelToolDrag()
{
    const bool previewShown = toolDrag || floating;
    toolDrag.reset();
    floating.reset();
    if (previewShown)
        view.clearPreview();
}

// An edit of a tool is one step of the history, and a change, when it changed the working copy.
void EditorRules::applyEdit(const std::function<void(TLevel &)> &edit)
{
    if (!boardEditable)
        return;
    const TLevel before = state.CurLevel;
    edit(state.CurLevel);
    if (state.CurLevel == before)
        return;
    redrawChangedCells(before);
    if (!state.Modified)
        setModified(true);
    recordStep(before);
}

// The tools take a press, but for the described painting (no tool, the wall brush, the worm
// being placed) and the middle button, which only marks the level as changed.
bool EditorRules::pressTool(MouseButton button, int x, int y)
{
    if (floating) {
        if (button == MouseButton::Left) {
            const CellClipboard cells = *floating;
            const QPoint topLeft = placeFor(cells, innerPosition(x, y));
            cancelToolDrag();
            applyEdit([&](TLevel &level) { dropCells(level, cells, topLeft); });
            select({topLeft, QSize(cells.width(), cells.height())});
        } else {
            cancelToolDrag();
        }
        return true;
    }
    const bool takesPress = tool == Tool::Selection
                            || (paintsShapes(tool) && state.SelectedCode != WormSelection);
    if (!takesPress || button == MouseButton::Other)
        return false;
    endStroke();
    const int n = Randfeld(x, y);
    if (n == 0)
        return true;
    const QPoint at = positionOf(n);
    if (tool == Tool::Fill) {
        const quint8 code = codeFor(button, state.SelectedCode);
        applyEdit([&](TLevel &level) { paintCells(level, fillArea(level, n), code); });
    } else if (tool != Tool::Selection) {
        toolDrag = ToolDrag{ToolDrag::Kind::Shape, button, n, n};
    } else if (button == MouseButton::Right) {
        select({});
    } else if (selection.contains(at)) {
        toolDrag = ToolDrag{ToolDrag::Kind::Move, button, n, n, CellClipboard::copyOf(state.CurLevel, selection),
                            at - selection.topLeft()};
    } else {
        toolDrag = ToolDrag{ToolDrag::Kind::Select, button, n, n};
        select(cellSpan(n, n));
    }
    showToolPreview();
    return true;
}

bool EditorRules::moveTool(MouseButton button, int x, int y)
{
    if (floating) {
        showToolPreview();
        return true;
    }
    if (!toolDrag)
        return false;
    if (button == toolDrag->button) {
        toolDrag->to = cellOf(innerPosition(x, y));
        if (toolDrag->kind == ToolDrag::Kind::Select)
            select(cellSpan(toolDrag->from, toolDrag->to));
        showToolPreview();
    }
    return true;
}

// The preview of what a release or a press would lay: a shape in the chosen code (floor for the
// right button), or the cells that follow the pointer over floor where they were lifted.
void EditorRules::showToolPreview()
{
    const TLevel &level = state.CurLevel;
    QList<CellTile> cells;
    const auto showCells = [&](const CellClipboard &shown, QPoint topLeft) {
        for (const PlacedCode &placed : placedCodes(level, shown, topLeft))
            cells.append({placed.cell, editorTileForCode(placed.code).value_or(FloorTile)});
    };
    if (floating) {
        const QPoint topLeft = placeFor(*floating, pointer);
        showCells(*floating, topLeft);
        view.showSelection({topLeft, QSize(floating->width(), floating->height())});
    } else if (toolDrag && toolDrag->kind == ToolDrag::Kind::Shape) {
        const Tile tile = editorTileForCode(codeFor(toolDrag->button, state.SelectedCode)).value_or(FloorTile);
        for (const int n : shapeCells(tool, toolDrag->from, toolDrag->to)) {
            if (mayPaint(level, n))
                cells.append({n, tile});
        }
    } else if (toolDrag && toolDrag->kind == ToolDrag::Kind::Move) {
        for (const int n : cellsIn(selection)) {
            if (mayPaint(level, n))
                cells.append({n, FloorTile});
        }
        const QPoint topLeft = placeFor(*toolDrag->grabbed, positionOf(toolDrag->to) - toolDrag->grabOffset);
        showCells(*toolDrag->grabbed, topLeft);
        view.showSelection({topLeft, selection.size()});
    } else {
        return;
    }
    view.showPreview(cells);
}

void EditorRules::SpielfeldMouseUp(MouseButton button, int x, int y)
{
    if (!boardEditable || !toolDrag || button != toolDrag->button)
        return;
    moveTool(button, x, y);
    const ToolDrag drag = *toolDrag;
    cancelToolDrag();
    if (drag.kind == ToolDrag::Kind::Shape) {
        const quint8 code = codeFor(button, state.SelectedCode);
        applyEdit([&](TLevel &level) { paintCells(level, shapeCells(tool, drag.from, drag.to), code); });
    } else if (drag.kind == ToolDrag::Kind::Move) {
        const QPoint topLeft = placeFor(*drag.grabbed, positionOf(drag.to) - drag.grabOffset);
        applyEdit([&](TLevel &level) {
            paintCells(level, cellsIn(selection), Floor);
            dropCells(level, *drag.grabbed, topLeft);
        });
        select({topLeft, selection.size()});
    }
}

void EditorRules::SpielfeldMouseHover(int x, int y)
{
    showPointer(x, y);
    if (boardEditable && floating)
        showToolPreview();
}

void EditorRules::showPointer(int x, int y)
{
    pointer = innerPosition(x, y);
    const int cell = cellAtPixel(QPoint(x, y));
    if (cell != pointerShown) {
        pointerShown = cell;
        view.showPointerCell(cell);
    }
}

void EditorRules::copySelection()
{
    if (boardEditable && !selection.isEmpty())
        view.putOnClipboard(CellClipboard::copyOf(state.CurLevel, selection).toText());
}

void EditorRules::deleteSelection()
{
    applyEdit([this](TLevel &level) { paintCells(level, cellsIn(selection), Floor); });
}

// The clipboard's cells follow the pointer until a press drops them. A text that holds no cells
// pastes nothing.
void EditorRules::pasteCells()
{
    if (!boardEditable)
        return;
    std::optional<CellClipboard> cells = CellClipboard::fromText(view.clipboardText());
    if (!cells)
        return;
    cancelToolDrag();
    floating = std::move(cells);
    showToolPreview();
}

// The selection turns within itself, or the whole inner board; a quarter turn of the whole
// board turns what it holds, as the 23 x 18 cells on their side would not fit.
void EditorRules::turnCells(BoardTurn turn)
{
    if (!boardEditable)
        return;
    cancelToolDrag();
    const QRect region = !selection.isEmpty()           ? selection
                         : turn == BoardTurn::QuarterTurn ? contentBounds(state.CurLevel)
                                                          : InnerBoard;
    if (region.isEmpty())
        return;
    const std::optional<TurnedRegion> turned = turnRegion(state.CurLevel, region, turn);
    if (!turned)
        return;
    applyEdit([&](TLevel &level) { level = turned->level; });
    if (!selection.isEmpty())
        select(turned->region);
}

} // namespace tarso::editor
