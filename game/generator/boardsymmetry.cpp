// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardsymmetry.h"

#include "cellcodes.h"

namespace tarso::generator {

namespace {

// Mirrors a board onto itself by reducing each symmetry to two questions, whether columns swap and
// whether rows swap; the point symmetry does both.
bool swapsColumns(BoardSymmetry symmetry)
{
    return symmetry == BoardSymmetry::Mirror || symmetry == BoardSymmetry::Point;
}

bool swapsRows(BoardSymmetry symmetry)
{
    return symmetry == BoardSymmetry::Flip || symmetry == BoardSymmetry::Point;
}

// An arrow points the mirrored way; walls are joined anew afterwards, and every other code
// looks the same from either side.
quint8 mirroredCode(BoardSymmetry symmetry, quint8 code)
{
    // Under Point a left arrow turns right here, and an up arrow falls through to the row test and
    // turns down.
    if (swapsColumns(symmetry) && (code == ArrowLeft || code == ArrowRight))
        return code == ArrowLeft ? quint8(ArrowRight) : quint8(ArrowLeft);
    if (swapsRows(symmetry) && (code == ArrowUp || code == ArrowDown))
        return code == ArrowUp ? quint8(ArrowDown) : quint8(ArrowUp);
    return code;
}

} // namespace

int partnerCell(BoardSymmetry symmetry, int n)
{
    // Columns count from 0, so column 0 lands on BoardColumns - 1, and swapping twice gives the
    // first cell back.
    const int column = swapsColumns(symmetry) ? BoardColumns - 1 - cellColumn(n) : cellColumn(n);
    const int row = swapsRows(symmetry) ? BoardRows - 1 - cellRow(n) : cellRow(n);
    return cellAt(column, row);
}

void applySymmetry(BoardSymmetry symmetry, TLevel &level, const std::bitset<CellCount + 1> &fixed)
{
    for (int n = 1; n <= CellCount; ++n) {
        const int partner = partnerCell(symmetry, n);
        // Copies run only from the lower number to the higher, so no source cell is itself
        // overwritten.
        if (isInnerCell(n) && partner < n && !fixed[std::size_t(n)] && !fixed[std::size_t(partner)])
            level.cell(n) = mirroredCode(symmetry, level.cell(partner));
    }
}

} // namespace tarso::generator
