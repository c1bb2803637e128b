// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "paintbox.h"
#include "tilestrips.h"

#include <QImage>
#include <QList>
#include <QRect>

#include <array>
#include <optional>

namespace tarso::platform {

// The board on screen, Spielfeld, with its off-screen copy Kopie: every picture on the board is
// composed of whole tiles in Kopie first, then shown from there.
class BoardPaintBox : public PaintBox {
    Q_OBJECT

public:
    // Takes the strips of `set` at the density of the screen `parent` stands on, in the language
    // the program speaks and with the marks on keys and doors it shows.
    BoardPaintBox(TileSet set, QWidget *parent);

    const QImage &kopie() const { return Kopie; }
    const TileStrips &strips() const { return tileStrips; }

    // Puts a tile on a cell of Kopie, and then shows that cell on screen when `onScreen` is set.
    void drawTile(int cell, Tile tile, bool onScreen);
    // Shows the whole of Kopie.
    void paintBoard();

    // Shows the board at `scale` times its size. Kopie is composed anew from the strips that
    // scale whole at that density, from the tiles it holds; its size stays 500 x 400.
    void setBoardScale(int scale);

    // A route drawn over the board, cell after cell, until it is cleared; Kopie keeps none of it.
    void showRoute(const QList<int> &cells);
    void clearRoute();

    // Tiles shown over the board, in order, and a rectangle of cells (columns and rows) framed,
    // each until replaced by another or by none; Kopie keeps neither.
    void showPreview(const QList<CellTile> &tiles);
    void showSelection(const QRect &cells);
    // Tiles shown half transparent over the board, under a preview, until replaced by others or
    // by none: the worm of another game beside the one played. Kopie keeps none of them.
    void showGhost(const QList<CellTile> &tiles);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintPreview();
    void paintTiles(const QList<CellTile> &tiles, qreal opacity);

    TileSet tileSet;
    TileLanguage tileLanguage;
    TileMarks tileMarks;
    qreal screenRatio;
    TileStrips tileStrips;
    QImage Kopie;
    // The tile on each cell of Kopie, from 1; none where the board is still black.
    std::array<std::optional<Tile>, CellCount + 1> cellTiles{};
    QList<int> route;
    QList<CellTile> preview;
    QList<CellTile> ghost;
    QRect selection;
};

} // namespace tarso::platform
