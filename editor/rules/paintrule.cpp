// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintrule.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "wormplacement.h"

namespace tarso::editor {

bool mayPaint(const TLevel &level, int n)
{
    return isInnerCell(n) && level.cell(n) != WormCell && n != wormFrontCell(level);
}

bool isPaletteCode(quint8 code)
{
    return code == Floor || codeRow(code).selectedCode.has_value();
}

// The front cell is found once: the codes written are no worm's, so it stays where it is.
bool paintCells(TLevel &level, const QList<int> &cells, quint8 code)
{
    Q_ASSERT(isPaletteCode(code));
    const int front = wormFrontCell(level);
    bool changed = false;
    for (const int n : cells) {
        if (!isInnerCell(n) || level.cell(n) == WormCell || n == front || level.cell(n) == code)
            continue;
        level.cell(n) = code;
        changed = true;
    }
    return changed;
}

} // namespace tarso::editor
