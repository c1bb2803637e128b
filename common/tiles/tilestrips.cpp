// SPDX-License-Identifier: GPL-3.0-or-later

#include "tilestrips.h"

#include "boardgeometry.h"
#include "tileresources.h"

#include <cmath>

namespace tarso {

namespace {

// A density that is an odd whole number shows the 1x drawing crisp, each pixel a square of
// whole pixels; any other density above 1 is nearer the 2x drawing.
int scaleFor(qreal devicePixelRatio)
{
    // A ratio of 3 equals its floor and is odd, giving scale 1; 1.5 is not whole and 2 is even, so
    // both give 2.
    const bool oddWhole = devicePixelRatio == std::floor(devicePixelRatio) && int(devicePixelRatio) % 2 == 1;
    return devicePixelRatio > 1 && !oddWhole ? 2 : 1;
}

QImage loadPicture(const QString &name, int scale)
{
    QImage image =
        readTilePicture(QStringLiteral("%1%2.png").arg(name, scale == 2 ? QStringLiteral("@2x") : QString()));
    image.setDevicePixelRatio(scale);
    return image;
}

} // namespace

TileStrips TileStrips::load(TileSet set, qreal devicePixelRatio, TileLanguage language, TileMarks marks)
{
    TileStrips strips;
    strips.pixelScale = scaleFor(devicePixelRatio);
    const QString rahmen = set == TileSet::Editor ? QStringLiteral("rahmen-editor") : QStringLiteral("rahmen");
    // The values of Strip index the three-slot array here and in strip(), so they must stay below
    // 3.
    strips.pictures[std::size_t(Strip::Rahmen)] = loadPicture(rahmen, strips.pixelScale);
    strips.pictures[std::size_t(Strip::Things)] = loadPicture(thingsPictureName(language, marks), strips.pixelScale);
    strips.pictures[std::size_t(Strip::Wurm)] = loadPicture(QStringLiteral("wurm"), strips.pixelScale);
    return strips;
}

void TileStrips::drawTile(QPainter &painter, int cell, Tile tile) const
{
    drawTile(painter, cellPixel(cell), tile);
}

void TileStrips::drawTile(QPainter &painter, QPoint topLeft, Tile tile) const
{
    // The target is in logical pixels, the source in the strip's own. At scale 2 the source square
    // has twice CellSize a side, and so has the target on a canvas of ratio 2; on a canvas of
    // another ratio the tile would be resampled.
    painter.drawImage(QRectF(QRect(topLeft, QSize(CellSize, CellSize))), strip(tile.strip),
                      QRectF(tileSourceRect(tile.number, CellSize * pixelScale)));
}

QImage TileStrips::newBoardCanvas() const
{
    QImage canvas(BoardWidth * pixelScale, BoardHeight * pixelScale, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(pixelScale);
    // A new QImage holds uninitialised memory, so without the fill, places no tile covers would
    // show garbage.
    canvas.fill(Qt::black);
    return canvas;
}

QImage sidePanelPicture(qreal devicePixelRatio)
{
    // Choosing by the same rule as the strips keeps this picture at the board's density.
    return loadPicture(QStringLiteral("iwurm"), scaleFor(devicePixelRatio));
}

QIcon programIcon(TileSet program)
{
    const QString name = program == TileSet::Editor ? QStringLiteral("tarsoedit") : QStringLiteral("tarso");
    QIcon icon;
    // The sizes are part of the file names, as in tarso-16.png; a size added here needs its
    // picture among the resources.
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(readTilePicture(QStringLiteral("%1-%2.png").arg(name).arg(size))));
    return icon;
}

} // namespace tarso
