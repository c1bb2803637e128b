// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardfill.h"

#include "boardgeometry.h"
#include "cellcodes.h"

#include <bitset>

namespace tarso::editor {

// A breadth-first walk; the list it builds is its own queue. Border cells are never inner, so
// no step from an inner cell leaves the board or wraps into the next row.
QList<int> fillArea(const TLevel &level, int start)
{
    if (!isInnerCell(start) || level.cell(start) == WormCell)
        return {};
    const quint8 code = level.cell(start);
    std::bitset<CellCount + 1> reached;
    reached.set(std::size_t(start));
    QList<int> area{start};
    for (qsizetype next = 0; next < area.size(); ++next) {
        for (const int step : Steps) {
            const int n = area[next] + step;
            if (isInnerCell(n) && !reached.test(std::size_t(n)) && level.cell(n) == code) {
                reached.set(std::size_t(n));
                area.append(n);
            }
        }
    }
    return area;
}

} // namespace tarso::editor
