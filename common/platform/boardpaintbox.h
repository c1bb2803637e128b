// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "paintbox.h"
#include "tilestrips.h"

#include <QImage>
#include <QList>

namespace tarso::platform {

// The board on screen, Spielfeld, with its off-screen copy Kopie: every picture on the board is
// composed of whole tiles in Kopie first, then shown from there.
class BoardPaintBox : public PaintBox {
    Q_OBJECT

public:
    // Takes the strips of `set` at the density of the screen `parent` stands on.
    BoardPaintBox(TileSet set, QWidget *parent);

    const QImage &kopie() const { return Kopie; }
    const TileStrips &strips() const { return tileStrips; }

    // Puts a tile on a cell of Kopie, and then shows that cell on screen when `onScreen` is set.
    void drawTile(int cell, Tile tile, bool onScreen);
    // Shows the whole of Kopie.
    void paintBoard();

    // A route drawn over the board, cell after cell, until it is cleared; Kopie keeps none of it.
    void showRoute(const QList<int> &cells);
    void clearRoute();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TileStrips tileStrips;
    QImage Kopie;
    QList<int> route;
};

} // namespace tarso::platform
