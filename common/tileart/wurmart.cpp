// SPDX-License-Identifier: GPL-3.0-or-later

// The Wurm strip: heads, straight pieces, corners and tails of a worm made of shaded balls.
// Wherever a piece touches a cell edge it shows the same band, so pieces meet without a seam.

#include "palette.h"
#include "tileart.h"
#include "tilecanvas.h"

#include <QPainterPath>

#include <array>
#include <vector>

namespace tarso::art {

namespace {

enum Side { Top, Right, Bottom, Left };

const QColor BandEdge(196, 88, 0);
const QColor BandMiddle(255, 206, 70);
constexpr qreal BandNear = 4; // the band runs between these two lines across the cell
constexpr qreal BandFar = 16;
constexpr qreal Centre = Unit / 2.0;

// Quarter turns that carry the top side to `side`.
int quarterTurnsTo(Side side)
{
    return int(side);
}

// The band's shading runs across it and is the same on both halves, so it looks alike
// whichever way a piece is turned.
QLinearGradient bandShading(Side side)
{
    const bool upright = side == Top || side == Bottom;
    QLinearGradient gradient =
        upright ? QLinearGradient(BandNear, 0, BandFar, 0) : QLinearGradient(0, BandNear, 0, BandFar);
    gradient.setColorAt(0, BandEdge);
    gradient.setColorAt(0.5, BandMiddle);
    gradient.setColorAt(1, BandEdge);
    return gradient;
}

QRectF bandTo(Side side)
{
    switch (side) {
    case Top: return {BandNear, 0, BandFar - BandNear, Centre};
    case Right: return {Centre, BandNear, Centre, BandFar - BandNear};
    case Bottom: return {BandNear, Centre, BandFar - BandNear, Centre};
    case Left: return {0, BandNear, Centre, BandFar - BandNear};
    }
    return {};
}

void paintBand(QPainter &painter, Side side)
{
    painter.fillRect(bandTo(side), bandShading(side));
}

void paintBall(QPainter &painter, qreal radius)
{
    const QPointF centre(Centre, Centre);
    painter.setPen(QPen(QColor(150, 60, 0), 0.6));
    painter.setBrush(glossy(centre, radius, QColor(255, 244, 150), QColor(250, 172, 30), QColor(200, 90, 0)));
    painter.drawEllipse(centre, radius, radius);
}

// A segment joined to its neighbours on the given sides.
void paintSegment(QPainter &painter, std::initializer_list<Side> joins)
{
    for (const Side side : joins)
        paintBand(painter, side);
    paintBall(painter, 7.6);
}

// The head joins its neck on `neck` and looks the opposite way.
void paintHead(QPainter &painter, Side neck)
{
    paintBand(painter, neck);
    paintBall(painter, 8.2);

    const int turns = quarterTurnsTo(neck) + 2; // drawn looking up, towards the top side
    const auto at = [turns](qreal x, qreal y) { return turned(QPointF(x, y), turns); };
    painter.setPen(QPen(QColor(60, 30, 0), 0.5));
    painter.setBrush(Qt::white);
    painter.drawEllipse(at(6.5, 7.2), 2.7, 2.7);
    painter.drawEllipse(at(13.5, 7.2), 2.7, 2.7);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawEllipse(at(6.5, 6.3), 1.35, 1.35);
    painter.drawEllipse(at(13.5, 6.3), 1.35, 1.35);
    painter.setBrush(QColor(150, 50, 0));
    painter.drawEllipse(at(10, 3.4), 1.1, 1.1);
}

// The tail joins the next segment on `join` and tapers to a point across the cell.
void paintTail(QPainter &painter, Side join)
{
    const int turns = quarterTurnsTo(join);
    const std::vector<QPointF> outline{
        {BandNear, 0}, {BandFar, 0}, {BandFar, 2.5}, {14.6, 9.0},     {11.6, 15.4},
        {10, 17.2},    {8.4, 15.4},  {5.4, 9.0},     {BandNear, 2.5},
    };
    QPainterPath tail;
    tail.moveTo(turned(outline.front(), turns));
    for (std::size_t i = 1; i < outline.size(); ++i)
        tail.lineTo(turned(outline[i], turns));
    tail.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(bandShading(join));
    painter.drawPath(tail);
    // The tip's outline, leaving the edge where it joins free.
    painter.setPen(QPen(QColor(150, 60, 0), 0.6));
    painter.setBrush(Qt::NoBrush);
    QPainterPath rim;
    rim.moveTo(turned(outline[2], turns));
    for (std::size_t i = 3; i < outline.size(); ++i)
        rim.lineTo(turned(outline[i], turns));
    painter.drawPath(rim);
}

} // namespace

QImage drawWurm(int scale)
{
    return paintStrip(16, scale, Olive, [](QPainter &painter, int tile) {
        switch (tile) {
        case 1: paintHead(painter, Bottom); break;
        case 2: paintHead(painter, Left); break;
        case 3: paintHead(painter, Top); break;
        case 4: paintHead(painter, Right); break;
        case 5:
        case 7: paintSegment(painter, {Top, Bottom}); break;
        case 6:
        case 8: paintSegment(painter, {Left, Right}); break;
        case 9: paintSegment(painter, {Right, Bottom}); break;
        case 10: paintSegment(painter, {Left, Bottom}); break;
        case 11: paintSegment(painter, {Left, Top}); break;
        case 12: paintSegment(painter, {Right, Top}); break;
        case 13: paintTail(painter, Top); break;
        case 14: paintTail(painter, Right); break;
        case 15: paintTail(painter, Bottom); break;
        case 16: paintTail(painter, Left); break;
        }
    });
}

} // namespace tarso::art
