#pragma once

#include "gameview.h"

#include <QList>

namespace tarso::test {

// Stands in for the game window: remembers every tile the rules draw, in order.
class RecordingView : public game::GameView {
public:
    struct Drawn {
        int cell;
        Tile tile;
        bool onScreen;

        bool operator==(const Drawn &) const = default;
    };

    void drawTile(int cell, Tile tile, bool onScreen) override { drawn.append({cell, tile, onScreen}); }
    void paintBoard() override { ++boardPaints; }

    QList<Drawn> onScreen() const
    {
        QList<Drawn> shown;
        for (const Drawn &tile : drawn)
            if (tile.onScreen)
                shown.append(tile);
        return shown;
    }

    QList<Drawn> drawn;
    int boardPaints = 0;
};

} // namespace tarso::test
