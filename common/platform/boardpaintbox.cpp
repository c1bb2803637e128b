// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpaintbox.h"

#include "boardgeometry.h"

#include <QPainter>
#include <QPolygonF>

#include <utility>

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

void BoardPaintBox::showRoute(const QList<int> &cells)
{
    route = cells;
    update();
}

void BoardPaintBox::clearRoute()
{
    if (route.isEmpty())
        return;
    route.clear();
    update();
}

void BoardPaintBox::paintEvent(QPaintEvent *event)
{
    PaintBox::paintEvent(event);
    if (route.isEmpty())
        return;
    // A line through the cells' centres, dark under light, so that it shows on every tile.
    QPolygonF path;
    for (const int cell : route)
        path << QRectF(cellRect(cell)).center();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const auto &[colour, width] : {std::pair{QColor(0, 0, 0, 160), 5.0}, std::pair{QColor(255, 255, 255), 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(path);
    }
}

} // namespace tarso::platform
