// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "headlessview.h"

#include <array>

namespace tarso::headless {

// A stand-in view that keeps the tile last drawn on each cell, as Kopie would show it, so that a
// game played without a window can still be drawn in part over another board.
class BoardTilesView : public HeadlessView {
public:
    void drawTile(int cell, Tile tile, bool) override
    {
        if (isCell(cell))
            tiles[std::size_t(cell)] = tile;
    }

    // By cell number from 1; element 0 is never used.
    std::array<Tile, CellCount + 1> tiles{};
};

} // namespace tarso::headless
