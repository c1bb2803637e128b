// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamerules.h"

namespace tarso::game {

GameRules::GameRules(GameState &state, GameView &view, GameDialogs &dialogs)
    : state(state), view(view), dialogs(dialogs)
{
}

void GameRules::seedRandom(quint32 seed)
{
    state.Random.seed(seed);
}

void GameRules::SpielfeldPaint()
{
    view.paintBoard();
}

// During play every tile goes to the screen and to Kopie alike, so that the two stay equal.
void GameRules::drawOnBoth(int cell, Tile tile)
{
    view.drawTile(cell, tile, true);
}

void GameRules::drawCell(int cell, bool onScreen)
{
    // A code without a tile (only a damaged file has one) shows the floor rather than
    // whatever the cell showed before.
    view.drawTile(cell, tileForCode(state.Board[std::size_t(cell)]).value_or(FloorTile), onScreen);
}

} // namespace tarso::game
