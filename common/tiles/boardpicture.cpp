// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardpicture.h"

#include "boardgeometry.h"
#include "wormpieces.h"

#include <QPixmap>

namespace tarso {

// Draws a level record as a full-size picture, tile by tile with the start worm's pieces laid over
// the cells, shrinks that picture to a thumbnail and wraps pictures as icons.
QImage levelPicture(const TLevel &level, const TileStrips &strips)
{
    QImage picture = strips.newBoardCanvas();
    QPainter painter(&picture);
    for (int n = 1; n <= CellCount; ++n)
        strips.drawTile(painter, n, tileForCode(level.cell(n)).value_or(FloorTile));
    for (const WormPiece &piece : startWormPieces(level))
        strips.drawTile(painter, piece.cell, {Strip::Wurm, piece.tile});
    return picture;
}

QImage levelThumbnail(const TLevel &level, const TileStrips &strips, QSize size)
{
    QImage picture =
        levelPicture(level, strips).scaled(size * strips.scale(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The scaling above counts device pixels: at scale 2 a width of 100 becomes 200 pixels, which
    // this line makes 100 logical ones again.
    picture.setDevicePixelRatio(strips.scale());
    return picture;
}

QIcon untintedIcon(const QImage &picture)
{
    const QPixmap shown = QPixmap::fromImage(picture);
    QIcon icon(shown);
    icon.addPixmap(shown, QIcon::Selected);
    return icon;
}

} // namespace tarso
