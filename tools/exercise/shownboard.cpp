/*
 * Keeps a drawn board beside what the screen shows of it, so that a cell whose on-screen tile lags
 * behind can be found.
 */
#include "shownboard.h"

namespace tarso::exercise {

void ShownBoard::draw(int cell, Tile tile, bool onScreen)
{
    if (!isCell(cell) || !isStripTile(tile)) {
        if (firstBadDraw.isEmpty())
            firstBadDraw = QStringLiteral("tile %1 drawn on cell %2").arg(tileName(tile)).arg(cell);
        return;
    }
    kopie[std::size_t(cell)] = tile;
    // Drawn off screen, a differing tile leaves the cell stale until paint().
    if (onScreen)
        screen[std::size_t(cell)] = tile;
}

void ShownBoard::paint()
{
    screen = kopie;
}

int ShownBoard::firstStaleScreenCell() const
{
    for (int n = 1; n <= CellCount; ++n) {
        if (screen[std::size_t(n)] != kopie[std::size_t(n)])
            return n;
    }
    // Cells count from 1, so 0 is free to mean none.
    return 0;
}

QString tileName(std::optional<Tile> tile)
{
    if (!tile)
        return QStringLiteral("none");
    // Indexed by the strip's value, so the order must follow Strip.
    static const char *const strips[] = {"Rahmen", "Things", "Wurm"};
    return QStringLiteral("%1 %2").arg(QLatin1String(strips[int(tile->strip)])).arg(tile->number);
}

} // namespace tarso::exercise
