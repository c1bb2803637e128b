// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "shownboard.h"

namespace tarso::exercise {

// A recording stand-in for a program's window whose tiles land on a ShownBoard instead of a
// list, so that a session of any length keeps its memory flat. Everything else the window
// shows is recorded as the stand-in records it.
template <typename RecordingView>
class BoardShowingView : public RecordingView {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { board.draw(cell, tile, onScreen); }
    void paintBoard() override
    {
        board.paint();
        RecordingView::paintBoard();
    }

    ShownBoard board;
};

} // namespace tarso::exercise
