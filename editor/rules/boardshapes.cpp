// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardshapes.h"

#include "boardgeometry.h"

#include <algorithm>
#include <cstdlib>

namespace tarso::editor {

namespace {

QPoint positionOf(int cell)
{
    return {cellColumn(cell), cellRow(cell)};
}

bool onBoard(QPoint position)
{
    return position.x() >= 0 && position.x() < BoardColumns && position.y() >= 0 && position.y() < BoardRows;
}

} // namespace

// Bresenham's line in whole numbers: `from` is left out, `to` is the last point, and equal points
// give an empty list. From (0,0) to (3,1), `error` starts at 2 and the steps are (1,0), (2,1),
// (3,1).
QList<QPoint> lineSteps(QPoint from, QPoint to)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QList<QPoint> steps;
    QPoint at = from;
    while (at != to) {
        // Both tests use this one value, taken before `error` changes, so a single pass can move
        // in x and y together and make a diagonal step.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
        steps.append(at);
    }
    return steps;
}

QList<int> lineCells(int from, int to)
{
    // lineSteps leaves out its start, so it is put in here; a line from a cell to itself is that
    // one cell.
    QList<int> cells{from};
    for (const QPoint &at : lineSteps(positionOf(from), positionOf(to)))
        cells.append(cellAt(at.x(), at.y()));
    return cells;
}

QRect cellSpan(int corner, int opposite)
{
    const QPoint a = positionOf(corner);
    const QPoint b = positionOf(opposite);
    // Sorting the coordinates lets the corners come in any order. QRect counts both points as
    // inside, so equal corners span one cell.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

QList<int> rectangleCells(int corner, int opposite, bool filled)
{
    const QRect span = cellSpan(corner, opposite);
    if (filled)
        return cellsIn(span);
    QList<int> outline;
    for (const int n : cellsIn(span)) {
        const QPoint at = positionOf(n);
        // A span one or two cells wide or high is all outline; one of 3 by 3 loses only its middle
        // cell.
        if (at.x() == span.left() || at.x() == span.right() || at.y() == span.top() || at.y() == span.bottom())
            outline.append(n);
    }
    return outline;
}

QList<int> cellsIn(const QRect &span)
{
    QList<int> cells;
    for (int row = span.top(); row <= span.bottom(); ++row) {
        for (int column = span.left(); column <= span.right(); ++column) {
            // A span may reach over the board's edge; only its part on the board gives cells, row
            // by row from the top.
            if (onBoard({column, row}))
                cells.append(cellAt(column, row));
        }
    }
    return cells;
}

} // namespace tarso::editor
