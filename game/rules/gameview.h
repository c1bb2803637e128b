#pragma once

#include "cellcodes.h"

namespace tarso::game {

// What the rules ask of the window: they never draw or show anything themselves.
class GameView {
public:
    virtual ~GameView() = default;

    // Puts a tile on a cell of the off-screen board Kopie, and also on the board on screen
    // when `onScreen` is set.
    virtual void drawTile(int cell, Tile tile, bool onScreen) = 0;

    // SpielfeldPaint: the whole of Kopie onto the board on screen.
    virtual void paintBoard() = 0;
};

} // namespace tarso::game
