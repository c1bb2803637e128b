// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardstroke.h"

#include "boardshapes.h"

namespace tarso::editor {

namespace {

// Column and row of a pixel, rounded down also left of and above the board.
QPoint cellOfPixel(QPoint pixel)
{
    const auto floorDivide = [](int value) {
        return value >= 0 ? value / CellSize : (value - CellSize + 1) / CellSize;
    };
    return {floorDivide(pixel.x()), floorDivide(pixel.y())};
}

// The editable cell at a column and row, else 0; columns past the edge do not run into the
// next row.
int editableCell(QPoint columnRow)
{
    const bool onBoard =
        columnRow.x() >= 0 && columnRow.x() < BoardColumns && columnRow.y() >= 0 && columnRow.y() < BoardRows;
    const int n = onBoard ? cellAt(columnRow.x(), columnRow.y()) : 0;
    return isInnerCell(n) ? n : 0;
}

} // namespace

BoardStroke::BoardStroke(MouseButton button, QPoint pixel) : strokeButton(button), pointerCell(cellOfPixel(pixel))
{
    reached.set(std::size_t(editableCell(pointerCell)));
}

QList<int> BoardStroke::moveTo(QPoint pixel)
{
    const QPoint target = cellOfPixel(pixel);
    // The system reports a drag's moves now and then, not pixel by pixel: a quick stroke jumps
    // over cells, and would come out as dots. The cells on the straight line between the last
    // cell and this one are the ones the pointer crossed, near enough, so the stroke stays whole.
    QList<int> entered;
    for (const QPoint &at : lineSteps(pointerCell, target)) {
        const int n = editableCell(at);
        if (n != 0 && !reached.test(std::size_t(n))) {
            reached.set(std::size_t(n));
            entered.append(n);
        }
    }
    pointerCell = target;
    return entered;
}

} // namespace tarso::editor
