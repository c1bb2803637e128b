// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace tarso::test {

// Every tile a program's rules put on the board, in order, and how often they showed the
// whole board: what a recording view of either program remembers of the drawing.
class TileLog {
public:
    struct Drawn {
        int cell;
        Tile tile;
        bool onScreen;

        bool operator==(const Drawn &) const = default;
    };

    QList<Drawn> onScreen() const
    {
        QList<Drawn> shown;
        for (const Drawn &tile : drawn)
            if (tile.onScreen)
                shown.append(tile);
        return shown;
    }

    // The last tile drawn on a cell: what Kopie shows there.
    std::optional<Tile> shownOn(int cell) const
    {
        const auto last =
            std::find_if(drawn.rbegin(), drawn.rend(), [cell](const Drawn &tile) { return tile.cell == cell; });
        return last == drawn.rend() ? std::nullopt : std::optional(last->tile);
    }

    QList<Drawn> drawn;
    int boardPaints = 0;
};

} // namespace tarso::test
