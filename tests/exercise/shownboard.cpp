// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownboard.h"

namespace tarso::exercise {

// Keeps both pictures as packed numbers, which drawing and painting change and the comparison
// reads. The change count rises even for a rejected tile, and only the first rejection is worded,
// so later ones cannot hide it.
void ShownBoard::draw(int cell, Tile tile, bool onScreen)
{
    ++changeCount;
    if (!isCell(cell) || !isStripTile(tile)) {
        if (firstBadDraw.isEmpty())
            firstBadDraw = QStringLiteral("tile %1 drawn on cell %2").arg(tileName(tile)).arg(cell);
        return;
    }
    kopie[std::size_t(cell)] = packed(tile);
    if (onScreen)
        screen[std::size_t(cell)] = packed(tile);
}

void ShownBoard::paint()
{
    ++changeCount;
    screen = kopie;
}

int ShownBoard::firstStaleScreenCell() const
{
    // Comparing whole arrays first spares the cell-by-cell search when the pictures agree.
    if (screen == kopie)
        return 0;
    for (int n = 1; n <= CellCount; ++n) {
        if (screen[std::size_t(n)] != kopie[std::size_t(n)])
            return n;
    }
    return 0;
}

std::optional<Tile> ShownBoard::unpacked(quint16 tile)
{
    if (tile == 0)
        return std::nullopt;
    // Strip 2, number 4 is packed as 3 * 256 + 4 = 772; the added 1 keeps strip 0, number 0 apart
    // from none.
    return Tile{Strip((tile >> 8) - 1), tile & 0xff};
}

QString tileName(std::optional<Tile> tile)
{
    if (!tile)
        return QStringLiteral("none");
    static const char *const strips[] = {"Rahmen", "Things", "Wurm"};
    return QStringLiteral("%1 %2").arg(QLatin1String(strips[int(tile->strip)])).arg(tile->number);
}

} // namespace tarso::exercise
