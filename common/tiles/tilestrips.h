// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "tilelanguage.h"

#include <QIcon>
#include <QImage>
#include <QPainter>

#include <array>

namespace tarso {

// The game's floor tile is plain; the editor's carries a grid border.
enum class TileSet { Game, Editor };

// The three tile strips of one program, at the pixel density of its screen and in the language
// it speaks, and the one way pictures on the board are made: whole tiles copied unscaled onto
// whole cells.
class TileStrips {
public:
    // The strips drawn at twice the size are taken on screens with a device pixel ratio above
    // 1, so that a tile is copied pixel for pixel in device pixels; at 3, 5, ... the strips at
    // their own size are, each pixel becoming a whole square. The language picks the Things
    // strip, for the word on the poison tile; the described German one unless told. So do the
    // marks on the keys and doors, which are left off unless asked for.
    static TileStrips load(TileSet set, qreal devicePixelRatio, TileLanguage language = TileLanguage::German,
                           TileMarks marks = TileMarks::None);

    int scale() const { return pixelScale; }
    const QImage &strip(Strip strip) const { return pictures[std::size_t(strip)]; }

    // Copies a tile onto a cell of a board canvas whose device pixel ratio is scale().
    void drawTile(QPainter &painter, int cell, Tile tile) const;
    // Copies a tile with its top-left corner at `topLeft`, in logical pixels of the canvas.
    void drawTile(QPainter &painter, QPoint topLeft, Tile tile) const;

    // A board canvas of 500 x 400 logical pixels at this density, all black until drawn on.
    QImage newBoardCanvas() const;

private:
    std::array<QImage, 3> pictures;
    int pixelScale = 1;
};

// The side panel's picture, at the given density.
QImage sidePanelPicture(qreal devicePixelRatio);

// The program icon in all its sizes.
QIcon programIcon(TileSet program);

} // namespace tarso
