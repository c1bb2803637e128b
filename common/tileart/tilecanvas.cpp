// SPDX-License-Identifier: GPL-3.0-or-later

#include "tilecanvas.h"

namespace tarso::art {

// Lays tiles out in a strip and supplies the shading and turning that their painters share. Each
// tile gets a new painter, so pens, clips and transforms left behind by one callback do not reach
// the next. The columns added by `extraWidth` lie outside the tiles' clips and keep the background
// colour.
QImage paintStrip(int count, int scale, const QColor &background,
                  const std::function<void(QPainter &, int tile)> &paintTile, int extraWidth)
{
    QImage image((count * Unit + extraWidth) * scale, Unit * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    for (int tile = 1; tile <= count; ++tile) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(Unit * (tile - 1), 0);
        painter.setClipRect(QRectF(0, 0, Unit, Unit));
        paintTile(painter, tile);
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

QRadialGradient glossy(QPointF centre, qreal radius, const QColor &light, const QColor &base, const QColor &dark)
{
    QRadialGradient gradient(centre, radius, centre - QPointF(radius * 0.35, radius * 0.4));
    gradient.setColorAt(0, light);
    gradient.setColorAt(0.55, base);
    gradient.setColorAt(1, dark);
    return gradient;
}

QPointF turned(QPointF point, int quarterTurns)
{
    const qreal centre = Unit / 2.0;
    qreal x = point.x() - centre;
    qreal y = point.y() - centre;
    // Brings the count into 0 to 3, negative values included: 5 makes one turn and -1 makes three.
    for (int i = 0; i < ((quarterTurns % 4) + 4) % 4; ++i) {
        const qreal previousX = x;
        x = -y; // a clockwise quarter turn on a screen whose y axis points down
        y = previousX;
    }
    return {x + centre, y + centre};
}

} // namespace tarso::art
