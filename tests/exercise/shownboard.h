// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "cellcodes.h"

#include <QString>

#include <array>
#include <optional>

namespace tarso::exercise {

// The board's two pictures as a program's view leaves them: Kopie, which every tile lands on,
// and the screen, which gets the tiles drawn on screen and the whole of Kopie on a paint. A tile
// off the board or beyond its strip is noted instead of drawn.
class ShownBoard {
public:
    void draw(int cell, Tile tile, bool onScreen);
    void paint();

    // The last tile that reached a cell of Kopie or the screen, none before the first.
    std::optional<Tile> kopieAt(int cell) const { return unpacked(kopie[std::size_t(cell)]); }
    std::optional<Tile> screenAt(int cell) const { return unpacked(screen[std::size_t(cell)]); }
    bool kopieShows(int cell, Tile tile) const { return kopie[std::size_t(cell)] == packed(tile); }
    // The first cell whose screen picture differs from Kopie's, 0 when they agree.
    int firstStaleScreenCell() const;

    // The first tile drawn out of range, in words; empty while every tile was in range.
    const QString &badDraw() const { return firstBadDraw; }

    // How often the pictures have changed: a tile drawn or Kopie painted.
    quint64 changes() const { return changeCount; }

private:
    // A tile packed into one number, 0 for none, so that whole pictures compare as memory: the
    // checks compare them after every event.
    static quint16 packed(Tile tile) { return quint16((int(tile.strip) + 1) << 8 | tile.number); }
    static std::optional<Tile> unpacked(quint16 tile);

    using Picture = std::array<quint16, CellCount + 1>;
    Picture kopie{};
    Picture screen{};
    QString firstBadDraw;
    quint64 changeCount = 0;
};

// A tile in words, for the messages of broken invariants: "Wurm 4".
QString tileName(std::optional<Tile> tile);

} // namespace tarso::exercise
