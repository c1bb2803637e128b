// SPDX-License-Identifier: GPL-3.0-or-later

// The Rahmen strip: brick walls and corners, the block, the four arrows and the floor.

#include "palette.h"
#include "tileart.h"
#include "tilecanvas.h"

#include <QPainterPath>

#include <array>

namespace tarso::art {

namespace {

// Bricks are laid in courses six units apart (five of brick, one of mortar), each brick nine
// units long with a joint every ten, every second course shifted by half a brick. The period
// of ten units divides the tile, so walls join seamlessly along their length.
constexpr int CourseHeight = 6;
constexpr int BrickHeight = 5;
constexpr int BrickPitch = 10;
constexpr int BrickLength = 9;
constexpr int ShadowWidth = 2;
constexpr int BrickArea = Unit - ShadowWidth;

void drawBrick(QPainter &painter, const QRectF &brick)
{
    painter.fillRect(brick, Brick);
    painter.fillRect(QRectF(brick.left(), brick.top(), brick.width(), 1), BrickLight);
    painter.fillRect(QRectF(brick.left(), brick.top(), 1, brick.height()), BrickLight);
    painter.fillRect(QRectF(brick.left(), brick.bottom() - 1, brick.width(), 1), BrickDark);
    painter.fillRect(QRectF(brick.right() - 1, brick.top(), 1, brick.height()), BrickDark);
}

// Fills the clip region with courses; `upright` lays them along the y axis instead of the x axis.
void layBricks(QPainter &painter, bool upright)
{
    painter.fillRect(QRectF(0, 0, Unit, Unit), Mortar);
    for (int course = 0; course * CourseHeight < Unit; ++course) {
        const int shift = (course % 2) * (BrickPitch / 2);
        for (int along = shift - BrickPitch; along < Unit; along += BrickPitch) {
            const int across = course * CourseHeight;
            drawBrick(painter, upright ? QRectF(across, along, BrickHeight, BrickLength)
                                       : QRectF(along, across, BrickLength, BrickHeight));
        }
    }
}

// A wall piece: bricks everywhere but in its shaded parts, which show the floor in shadow.
void paintWall(QPainter &painter, bool upright, std::initializer_list<QRectF> shadows)
{
    QPainterPath bricks;
    bricks.addRect(0, 0, Unit, Unit);
    for (const QRectF &shadow : shadows) {
        QPainterPath shade;
        shade.addRect(shadow);
        bricks -= shade;
        painter.fillRect(shadow, OliveShadow);
    }
    painter.save();
    painter.setClipPath(bricks, Qt::IntersectClip);
    layBricks(painter, upright);
    painter.restore();
}

const QRectF BottomStrip(0, BrickArea, Unit, ShadowWidth);
const QRectF RightStrip(BrickArea, 0, ShadowWidth, Unit);

// Each corner joins the horizontal wall (shade along its bottom) on one side and the upright
// wall (shade along its right) on another, and carries their shade on to where it meets them.
void paintCorner(QPainter &painter, int tile)
{
    switch (tile) {
    case 3: // top left
        paintWall(painter, false, {QRectF(BrickArea, BrickArea, ShadowWidth, ShadowWidth)});
        break;
    case 4: // top right
        paintWall(painter, false, {RightStrip, QRectF(0, BrickArea, ShadowWidth, ShadowWidth)});
        break;
    case 5: // bottom left
        paintWall(painter, false, {BottomStrip, QRectF(BrickArea, 0, ShadowWidth, ShadowWidth)});
        break;
    case 6: // bottom right
        paintWall(painter, false, {BottomStrip, RightStrip});
        break;
    }
}

void paintBlock(QPainter &painter)
{
    const QPointF centre(9.5, 9.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 0, 170));
    painter.drawEllipse(centre + QPointF(1.6, 1.6), 8.2, 8.2);

    const std::array<std::pair<qreal, QColor>, 5> rings{{
        {8.3, QColor(150, 150, 150)},
        {6.8, QColor(200, 40, 30)},
        {5.0, QColor(245, 150, 30)},
        {3.2, QColor(200, 40, 30)},
        {1.6, QColor(190, 190, 190)},
    }};
    for (const auto &[radius, colour] : rings) {
        painter.setBrush(colour);
        painter.drawEllipse(centre, radius, radius);
    }
    QRadialGradient gloss(centre - QPointF(3, 3), 9);
    gloss.setColorAt(0, QColor(255, 255, 255, 110));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(centre, 8.3, 8.3);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 70, 70), 0.6));
    painter.drawEllipse(centre, 8.3, 8.3);
}

// The arrow pointing right, turned a quarter at a time for down, left and up.
void paintArrow(QPainter &painter, int quarterTurns)
{
    const std::array<QPointF, 7> outline{{
        {2.5, 7.5},
        {10.5, 7.5},
        {10.5, 3.0},
        {17.5, 10.0},
        {10.5, 17.0},
        {10.5, 12.5},
        {2.5, 12.5},
    }};
    QPolygonF arrow;
    for (const QPointF &point : outline)
        arrow << turned(point, quarterTurns);
    painter.setBrush(QColor(255, 255, 160, 45));
    painter.setPen(QPen(ArrowYellow, 1.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawPolygon(arrow);
}

void paintEditorFloor(QPainter &painter)
{
    painter.fillRect(QRectF(0, 0, Unit, Unit), GridGrey);
    painter.fillRect(QRectF(1, 1, Unit - 2, Unit - 2), Olive);
}

} // namespace

QImage drawRahmen(RahmenVariant variant, int scale)
{
    const bool editor = variant == RahmenVariant::Editor;
    // The editor's strip is one pixel wider; the spare column takes the grid colour.
    const int extraWidth = editor ? 1 : 0;
    QImage strip = paintStrip(
        12, scale, Olive,
        [editor](QPainter &painter, int tile) {
            if (tile == 1)
                paintWall(painter, false, {BottomStrip});
            else if (tile == 2)
                paintWall(painter, true, {RightStrip});
            else if (tile <= 6)
                paintCorner(painter, tile);
            else if (tile == 7)
                paintBlock(painter);
            else if (tile <= 11)
                paintArrow(painter, tile - 8);
            else if (editor)
                paintEditorFloor(painter);
            else
                painter.fillRect(QRectF(0, 0, Unit, Unit), Olive);
        },
        extraWidth);
    if (editor)
        QPainter(&strip).fillRect(QRect(12 * Unit * scale, 0, scale, Unit * scale), GridGrey);
    return strip;
}

} // namespace tarso::art
