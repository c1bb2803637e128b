// SPDX-License-Identifier: GPL-3.0-or-later

// The side panel's picture of the worm with glasses, and the two program icons.

#include "palette.h"
#include "tileart.h"
#include "tilecanvas.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace tarso::art {

namespace {

// Paints the worm in fixed drawing units, 90 across for the panel picture and 64 for an icon, and
// lets the painter's scale turn them into pixels. Both pictures share one ball shading and one
// face, which takes its proportions from the head's radius. Later layers hide parts of earlier
// ones, so the order is background, body from the tail forward, head, and in the editor's icon the
// pencil. The panel picture is returned opaque, while the icon keeps its alpha.
const QColor WormOrange(240, 128, 20);
const QColor WormDark(170, 70, 0);
const QColor WormLight(255, 200, 90);
const QColor Belly(255, 238, 170);

QRadialGradient ballShading(QPointF centre, qreal radius)
{
    return glossy(centre, radius, WormLight, WormOrange, WormDark);
}

// A cartoon worm head seen from the front, centred on `centre`; `glasses` gives it the big
// round spectacles of the side panel's worm.
void paintFace(QPainter &painter, QPointF centre, qreal radius, bool glasses)
{
    painter.setPen(QPen(WormDark.darker(130), radius * 0.05));
    painter.setBrush(ballShading(centre, radius));
    painter.drawEllipse(centre, radius, radius);

    // With glasses and a radius of 22 each eye is 7.92 units in radius and sits 8.8 from the
    // middle, which leaves a gap of 1.76 for the bridge.
    const qreal eyeRadius = radius * (glasses ? 0.36 : 0.26);
    const QPointF eyeOffset(radius * 0.40, -radius * 0.12);
    for (const qreal side : {-1.0, 1.0}) {
        const QPointF eye = centre + QPointF(side * eyeOffset.x(), eyeOffset.y());
        painter.setPen(glasses ? QPen(QColor(30, 30, 30), radius * 0.10) : QPen(QColor(90, 40, 0), radius * 0.04));
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye, eyeRadius, eyeRadius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(20, 20, 20));
        // This offset is not multiplied by `side`, so both pupils shift right and down and the
        // eyes look the same way.
        painter.drawEllipse(eye + QPointF(radius * 0.06, radius * 0.04), eyeRadius * 0.42, eyeRadius * 0.42);
        painter.setBrush(Qt::white);
        painter.drawEllipse(eye + QPointF(radius * 0.02, -radius * 0.02), eyeRadius * 0.13, eyeRadius * 0.13);
    }
    if (glasses) {
        painter.setPen(QPen(QColor(30, 30, 30), radius * 0.09, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-eyeOffset.x() + eyeRadius, eyeOffset.y()),
                         centre + QPointF(eyeOffset.x() - eyeRadius, eyeOffset.y()));
    }
    painter.setPen(QPen(QColor(120, 30, 0), radius * 0.08, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so 200 to
    // 340 degrees passes through the bottom and makes a smile.
    painter.drawArc(QRectF(centre.x() - radius * 0.42, centre.y() + radius * 0.05, radius * 0.84, radius * 0.6),
                    200 * 16, 140 * 16);
}

} // namespace

QImage drawIWurm(int scale)
{
    QImage image(90 * scale, 90 * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);

    QLinearGradient meadow(0, 0, 0, 90);
    meadow.setColorAt(0, QColor(120, 200, 90));
    meadow.setColorAt(1, QColor(40, 130, 40));
    // Covers the whole image, whose memory starts out undefined, so no separate fill is needed.
    painter.fillRect(QRectF(0, 0, 90, 90), meadow);
    painter.setPen(QPen(QColor(30, 110, 30), 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int blade = 0; blade < 14; ++blade) {
        const qreal x = 3 + blade * 6.4;
        painter.drawLine(QPointF(x, 90), QPointF(x + 2.5 * std::sin(blade * 1.7), 80 - 4 * std::cos(blade)));
    }

    // The body: overlapping balls along an S from the lower left up to the head, each with
    // its pale belly towards the viewer's right.
    constexpr int Segments = 9;
    for (int i = 0; i < Segments; ++i) {
        const qreal t = qreal(i) / (Segments - 1);
        // The sine bends the straight line from (10, 78) to (48, 44) into the S: at t = 0.25 the
        // ball sits at (19.5, 77.5), 8 units below that line.
        const QPointF centre(10 + 38 * t, 78 - 34 * t + 8 * std::sin(t * 2 * M_PI));
        const qreal radius = 9.0 + 2.5 * t;
        painter.setPen(QPen(WormDark, 0.7));
        painter.setBrush(ballShading(centre, radius));
        painter.drawEllipse(centre, radius, radius);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Belly);
        painter.drawEllipse(centre + QPointF(radius * 0.35, radius * 0.25), radius * 0.45, radius * 0.55);
    }
    paintFace(painter, QPointF(56, 32), 22, true);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

QImage drawProgramIcon(Program program, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // The corners outside the rounded square are not painted later, so they must be cleared here.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);

    QLinearGradient meadow(0, 0, 0, 64);
    meadow.setColorAt(0, QColor(120, 200, 90));
    meadow.setColorAt(1, QColor(40, 130, 40));
    painter.setPen(QPen(QColor(25, 90, 25), 2));
    painter.setBrush(meadow);
    painter.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);

    // Two body segments trailing off to the lower left, then the head.
    for (const auto &[centre, radius] : {std::pair{QPointF(15, 50), 8.0}, std::pair{QPointF(24, 42), 10.0}}) {
        painter.setPen(QPen(WormDark, 1));
        painter.setBrush(ballShading(centre, radius));
        painter.drawEllipse(centre, radius, radius);
    }
    paintFace(painter, QPointF(37, 27), 19, false);

    if (program == Program::Editor) {
        // A pencil lying across the lower right corner, writing towards the lower left.
        painter.save();
        // The pencil is drawn upright about its own origin, then shrunk, turned and moved. Its tip
        // at (0, 16) shrinks to 13.6 units and lands near (34.4, 53.6), to the lower left of the
        // origin.
        painter.translate(44, 44);
        painter.rotate(45);
        painter.scale(0.85, 0.85);
        painter.setPen(QPen(PencilLead, 1.2));
        painter.setBrush(PencilYellow);
        painter.drawRect(QRectF(-5, -18, 10, 24));
        painter.setBrush(PencilEraser);
        painter.drawRect(QRectF(-5, -24, 10, 6));
        painter.setBrush(PencilWood);
        painter.drawPolygon(QPolygonF({QPointF(-5, 6), QPointF(5, 6), QPointF(0, 16)}));
        painter.setBrush(PencilLead);
        // The wood is 5 units to each side over a height of 10, so 3.4 above the tip it is 1.7 to
        // each side, and the lead follows its edges.
        painter.drawPolygon(QPolygonF({QPointF(-1.7, 12.6), QPointF(1.7, 12.6), QPointF(0, 16)}));
        painter.restore();
    }
    return image;
}

} // namespace tarso::art
