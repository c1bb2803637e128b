// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "headlessview.h"

#include <QString>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

namespace tarso::headless {

// A stand-in view that notes the food placed on screen as (cell, code), and the game-over
// banner as "gameover" among the dialogs' notes, so that the notes keep the order the player
// saw them in.
class NotingView : public HeadlessView {
public:
    using Board = std::array<quint8, CellCount + 1>;

    // The board whose codes the drawn cells hold, and the dialogs' notes.
    void watch(const Board &board, QStringList &dialogNotes)
    {
        watched = &board;
        notes = &dialogNotes;
    }
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void showBanner(game::Banner shown) override;

    std::vector<std::pair<int, int>> placed;

private:
    const Board *watched = nullptr;
    QStringList *notes = nullptr;
};

} // namespace tarso::headless
