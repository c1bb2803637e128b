// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpaintbox.h"

#include "boardgeometry.h"
#include "programlanguage.h"
#include "tilemarkschoice.h"

#include <QPainter>
#include <QPolygonF>

#include <utility>

namespace tarso::platform {

// Members are built in the order the class declares them: the strips need the four values before
// them, and Kopie needs the strips. PaintBox is handed Kopie before it is built, so its
// constructor must not read the image. The parent must not be null, as its pixel ratio is read
// here.
BoardPaintBox::BoardPaintBox(TileSet set, QWidget *parent)
    : PaintBox(Kopie, parent), tileSet(set), tileLanguage(spokenTileLanguage()), tileMarks(installedTileMarks()),
      screenRatio(parent->devicePixelRatioF()), tileStrips(TileStrips::load(set, screenRatio, tileLanguage, tileMarks)),
      Kopie(tileStrips.newBoardCanvas())
{
    resize(BoardWidth, BoardHeight);
}

void BoardPaintBox::drawTile(int cell, Tile tile, bool onScreen)
{
    QPainter painter(&Kopie);
    tileStrips.drawTile(painter, cell, tile);
    painter.end();
    // Remembered so that setBoardScale can compose Kopie anew; a tile painted into Kopie by
    // another way would be lost there. The index is the cell number, from 1.
    cellTiles[std::size_t(cell)] = tile;
    if (onScreen) {
        const QRect shown = cellRect(cell);
        // cellRect is in board pixels, the widget in scaled ones: at scale 2 a cell at (40, 20) of
        // 20 x 20 needs (80, 40) of 40 x 40 repainted.
        update(QRect(shown.topLeft() * scale(), shown.size() * scale()));
    }
}

void BoardPaintBox::paintBoard()
{
    update();
}

void BoardPaintBox::setBoardScale(int scale)
{
    setScale(scale);
    resize(BoardWidth * scale, BoardHeight * scale);
    TileStrips scaled = TileStrips::load(tileSet, scale * screenRatio, tileLanguage, tileMarks);
    // Scale 2 on a screen of ratio 1.5 asks for density 3, but load may settle on the scale
    // already held. Then Kopie still matches the strips and is kept.
    if (scaled.scale() != tileStrips.scale()) {
        tileStrips = std::move(scaled);
        // The strips are replaced first, because the new canvas and the tiles drawn into it must
        // come from the same set. Cells without a remembered tile are left as the canvas comes.
        Kopie = tileStrips.newBoardCanvas();
        QPainter painter(&Kopie);
        for (int cell = 1; cell <= CellCount; ++cell)
            if (const std::optional<Tile> tile = cellTiles[std::size_t(cell)])
                tileStrips.drawTile(painter, cell, *tile);
    }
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

void BoardPaintBox::showPreview(const QList<CellTile> &tiles)
{
    if (tiles.isEmpty() && preview.isEmpty())
        return;
    preview = tiles;
    update();
}

void BoardPaintBox::showGhost(const QList<CellTile> &tiles)
{
    // Equal tiles cost no repaint, so this may be called again with an unchanged ghost.
    if (tiles == ghost)
        return;
    ghost = tiles;
    update();
}

void BoardPaintBox::showSelection(const QRect &cells)
{
    if (cells == selection)
        return;
    selection = cells;
    update();
}

void BoardPaintBox::paintEvent(QPaintEvent *event)
{
    // Later layers cover earlier ones: the base's picture, ghost, preview, selection, route. Each
    // helper's painter is gone when it returns, as a widget takes only one active painter at a
    // time.
    PaintBox::paintEvent(event);
    // Half transparent: the board under the ghost shows as plainly as the ghost.
    paintTiles(ghost, 0.5);
    if (!preview.isEmpty() || !selection.isEmpty())
        paintPreview();
    if (route.isEmpty())
        return;
    // A line through the cells' centres, dark under light, so that it shows on every tile.
    QPolygonF path;
    // QRectF gives the true centre, 10 for a cell from 0 and 20 wide, where QRect::center would
    // round to 9.
    for (const int cell : route)
        path << QRectF(cellRect(cell)).center();
    QPainter painter(this);
    painter.scale(scale(), scale());
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole path is drawn dark and 5 wide, then light and 2 wide, which leaves 1.5 board
    // pixels of dark on either side.
    for (const auto &[colour, width] : {std::pair{QColor(0, 0, 0, 160), 5.0}, std::pair{QColor(255, 255, 255), 2.0}}) {
        painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(path);
    }
}

// The tiles a drag would lay, a little faint so that the board shows through, and the selection
// framed black under white, so that it shows on every tile.
void BoardPaintBox::paintPreview()
{
    paintTiles(preview, 0.75);
    if (selection.isEmpty())
        return;
    QPainter painter(this);
    painter.scale(scale(), scale());
    const QRect frame(selection.left() * CellSize, selection.top() * CellSize, selection.width() * CellSize,
                      selection.height() * CellSize);
    painter.setPen(QPen(Qt::black, 1));
    // A one pixel pen draws a rectangle one pixel wider and higher than its size, so 1 is taken
    // off to keep the frame inside the selected cells.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // The dashes lie on the solid black line, which shows through their gaps.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void BoardPaintBox::paintTiles(const QList<CellTile> &tiles, qreal opacity)
{
    if (tiles.isEmpty())
        return;
    QPainter painter(this);
    painter.scale(scale(), scale());
    painter.setOpacity(opacity);
    // Drawn in list order, so a later tile on the same cell lies over an earlier one.
    for (const CellTile &tile : tiles)
        tileStrips.drawTile(painter, tile.cell, tile.tile);
}

} // namespace tarso::platform
