// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardgeometry.h"

namespace tarso {

QPoint cellPixel(int n)
{
    return {CellSize * cellColumn(n), CellSize * cellRow(n)};
}

QRect cellRect(int n)
{
    return {cellPixel(n), QSize(CellSize, CellSize)};
}

int cellAtPixel(QPoint pixel)
{
    // This has to come before the division, which rounds towards zero: x = -5 would land in column
    // 0.
    if (pixel.x() < 0 || pixel.y() < 0 || pixel.x() >= BoardWidth || pixel.y() >= BoardHeight)
        return 0;
    // Pixel (45, 20) lies in column 2, row 1: cell 28.
    return cellAt(pixel.x() / CellSize, pixel.y() / CellSize);
}

} // namespace tarso
