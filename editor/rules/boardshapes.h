// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

namespace tarso::editor {

// The shapes the drawing tools lay on the board, as cells between two corner or end cells.
// Positions are column and row (QPoint x and y), which may lie off the board while the pointer
// does; cells are cell numbers, only those on the board.

// The positions a straight line from `from` to `to` passes after `from`, in order, `to` last:
// one per step (Bresenham's), so that a line of any slope is whole, without gaps.
QList<QPoint> lineSteps(QPoint from, QPoint to);

// The cells of the straight line between two cells, both included: horizontal, vertical,
// diagonal or any slope between.
QList<int> lineCells(int from, int to);

// The columns and rows of the rectangle with two opposite corners at the cells `corner` and
// `opposite`.
QRect cellSpan(int corner, int opposite);

// The cells of that rectangle: its outline, or every cell of it when `filled`.
QList<int> rectangleCells(int corner, int opposite, bool filled);

// The cells of a rectangle of columns and rows, row by row; those off the board are left out.
QList<int> cellsIn(const QRect &span);

} // namespace tarso::editor
