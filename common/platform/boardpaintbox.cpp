#include "boardpaintbox.h"

#include "boardgeometry.h"

#include <QPainter>

namespace tarso::platform {

BoardPaintBox::BoardPaintBox(TileSet set, QWidget *parent)
    : PaintBox(Kopie, parent), tileStrips(TileStrips::load(set, parent->devicePixelRatioF())),
      Kopie(tileStrips.newBoardCanvas())
{
    resize(BoardWidth, BoardHeight);
}

void BoardPaintBox::drawTile(int cell, Tile tile, bool onScreen)
{
    QPainter painter(&Kopie);
    tileStrips.drawTile(painter, cell, tile);
    painter.end();
    if (onScreen)
        update(cellRect(cell));
}

void BoardPaintBox::paintBoard()
{
    update();
}

} // namespace tarso::platform
