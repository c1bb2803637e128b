// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

#include <array>

namespace tarso {

// The board: 25 columns by 20 rows of 20-pixel cells, numbered 1..500 row by row from the top left.
inline constexpr int BoardColumns = 25;
inline constexpr int BoardRows = 20;
inline constexpr int CellCount = BoardColumns * BoardRows;
inline constexpr int CellSize = 20;
inline constexpr int BoardWidth = BoardColumns * CellSize;
inline constexpr int BoardHeight = BoardRows * CellSize;

// A heading or a step is the difference of the cell numbers it joins.
enum Step : qint8 {
    StepLeft = -1,
    StepRight = 1,
    StepUp = -BoardColumns,
    StepDown = BoardColumns,
};
inline constexpr std::array<Step, 4> Steps{StepLeft, StepRight, StepUp, StepDown};

constexpr bool isStep(int value)
{
    return value == StepLeft || value == StepRight || value == StepUp || value == StepDown;
}

constexpr bool isCell(int n)
{
    return n >= 1 && n <= CellCount;
}
constexpr int cellColumn(int n)
{
    return (n - 1) % BoardColumns;
}
constexpr int cellRow(int n)
{
    return (n - 1) / BoardColumns;
}
constexpr int cellAt(int column, int row)
{
    return BoardColumns * row + column + 1;
}

// The top-left pixel of a cell, and the cell's rectangle on the board.
QPoint cellPixel(int n);
QRect cellRect(int n);

// The cell that holds a board pixel, or 0 for a pixel outside the board.
int cellAtPixel(QPoint pixel);

// Border cells always hold walls in a playable level; the inner cells are the ones the editor
// lets the user change.
constexpr bool isBorderCell(int n)
{
    const int column = cellColumn(n);
    const int row = cellRow(n);
    return row == 0 || row == BoardRows - 1 || column == 0 || column == BoardColumns - 1;
}
constexpr bool isInnerCell(int n)
{
    return isCell(n) && !isBorderCell(n);
}

} // namespace tarso
