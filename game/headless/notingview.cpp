// SPDX-License-Identifier: GPL-3.0-or-later

#include "notingview.h"

namespace tarso::headless {

// During play the rules draw on screen the worm's pieces, the cells it leaves or opens, and
// the food they place; the board says what a cell now holds. The draws are watched for the
// order of the placements: those of one event are not all left on the board (an apple eaten
// on the tick that ends the level, then the next level's food).
void NotingView::drawTile(int cell, Tile tile, bool onScreen)
{
    const quint8 code = (*watched)[std::size_t(cell)];
    if (onScreen && tile.strip != Strip::Wurm && (code == Apple || code == Cherries))
        placed.emplace_back(cell, int(code));
}

void NotingView::showBanner(game::Banner shown)
{
    HeadlessView::showBanner(shown);
    if (shown == game::Banner::GameOver)
        notes->append(QStringLiteral("gameover"));
}

} // namespace tarso::headless
