// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "shownboard.h"

namespace tarso::exercise {

// A stand-in for a program's window whose tiles land on a ShownBoard instead of a list, so that
// a session of any length keeps its memory flat. Everything else the window shows is kept as
// the stand-in `View` keeps it.
template <typename View>
class BoardShowingView : public View {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { board.draw(cell, tile, onScreen); }
    void paintBoard() override
    {
        board.paint();
        View::paintBoard();
    }

    ShownBoard board;
};

} // namespace tarso::exercise
