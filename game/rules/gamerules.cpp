#include "gamerules.h"

namespace tarso::game {

GameRules::GameRules(GameState &state, GameView &view) : state(state), view(view) {}

void GameRules::seedRandom(quint32 seed)
{
    random.seed(seed);
}

void GameRules::SpielfeldPaint()
{
    view.paintBoard();
}

void GameRules::drawCell(int cell, bool onScreen)
{
    // A code without a tile (only a damaged file has one) shows the floor rather than
    // whatever the cell showed before.
    const Tile floor{Strip::Rahmen, FloorTileNumber};
    view.drawTile(cell, tileForCode(state.Board[std::size_t(cell)]).value_or(floor), onScreen);
}

} // namespace tarso::game
