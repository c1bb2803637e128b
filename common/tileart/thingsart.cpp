// SPDX-License-Identifier: GPL-3.0-or-later

// The Things strip: the food, the alarm clock, the heart, the poison, the exit, and the doors
// with their keys in three colours.

#include "palette.h"
#include "tileart.h"
#include "tilecanvas.h"

#include <QPainterPath>

#include <array>
#include <cmath>
#include <string_view>

namespace tarso::art {

namespace {

// A leaf from its stalk to its tip, `width` across at its widest.
void paintLeaf(QPainter &painter, QPointF stalk, QPointF tip, qreal width)
{
    // A quadratic curve reaches only half way to its control point, so offsets of a full `width`
    // make the leaf `width` across. The offset is vertical, which suits leaves that lie nearly
    // level: the apple's has its middle at y = 3.1 and bulges to 1.5 and 4.7.
    const QPointF middle = (stalk + tip) / 2;
    const QPointF across(0, width);
    QPainterPath leaf;
    leaf.moveTo(stalk);
    leaf.quadTo(middle - across, tip);
    leaf.quadTo(middle + across, stalk);
    painter.setPen(QPen(QColor(20, 90, 10), 0.5));
    painter.setBrush(QColor(70, 180, 40));
    painter.drawPath(leaf);
}

void paintApple(QPainter &painter)
{
    // The stalk comes first so that the body hides its foot: the two halves of the apple meet at
    // about y = 6 in the middle, just above the stalk's start at 6.5.
    painter.setPen(QPen(QColor(110, 60, 20), 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 6.5), QPointF(11, 2.2));

    QPainterPath body;
    body.addEllipse(QPointF(7.6, 11.6), 5.6, 6.2);
    body.addEllipse(QPointF(12.4, 11.6), 5.6, 6.2);
    // With the default odd-even rule the overlap of the two ellipses would count as outside and
    // become a hole. The winding rule keeps it filled, and simplifying the path then removes the
    // inner edges, which the pen would otherwise draw.
    body.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(110, 0, 0), 0.6));
    painter.setBrush(glossy(QPointF(10, 11.5), 8, QColor(255, 140, 120), QColor(214, 24, 24), QColor(130, 0, 0)));
    painter.drawPath(body.simplified());

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(6.8, 9.2), 1.4, 2.0);

    paintLeaf(painter, QPointF(11.2, 4.0), QPointF(17.2, 2.2), 3.2);
}

void paintCherries(QPainter &painter)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 130, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath stalks;
    // Two separate curves that end in the same fork at (12, 2.2), where the leaf is attached too.
    // Their lower ends lie 3.6 units from the cherries' centres, inside the radius of 4.2, so the
    // fruit painted later covers them.
    stalks.moveTo(6.2, 11.0);
    stalks.quadTo(7.0, 5.0, 12.0, 2.2);
    stalks.moveTo(13.8, 10.0);
    stalks.quadTo(13.0, 5.0, 12.0, 2.2);
    painter.drawPath(stalks);

    paintLeaf(painter, QPointF(12.0, 2.2), QPointF(18.0, 2.6), 2.0);

    for (const QPointF centre : {QPointF(6.0, 14.6), QPointF(14.0, 13.6)}) {
        painter.setPen(QPen(QColor(100, 0, 10), 0.6));
        painter.setBrush(glossy(centre, 4.4, QColor(255, 130, 130), QColor(205, 10, 30), QColor(120, 0, 10)));
        painter.drawEllipse(centre, 4.2, 4.2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 160));
        painter.drawEllipse(centre + QPointF(-1.5, -1.6), 0.9, 1.1);
    }
}

void paintAlarmClock(QPainter &painter)
{
    const QColor blue(40, 80, 210);
    const QColor darkBlue(15, 30, 110);
    painter.setPen(QPen(darkBlue, 0.6));
    painter.setBrush(glossy(QPointF(4.8, 4.6), 3.4, QColor(150, 180, 255), blue, darkBlue));
    // Half discs cut by a slanted chord: 30 to 210 degrees faces the upper left, and the other
    // bell's -30 to 150 degrees mirrors it. The bells and feet are painted before the case, which
    // hides their inner parts.
    painter.drawChord(QRectF(1.6, 1.4, 6.6, 6.6), 30 * 16, 180 * 16);
    painter.setBrush(glossy(QPointF(15.2, 4.6), 3.4, QColor(150, 180, 255), blue, darkBlue));
    painter.drawChord(QRectF(11.8, 1.4, 6.6, 6.6), -30 * 16, 180 * 16);

    painter.setPen(QPen(darkBlue, 1.3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5.5, 17.0), QPointF(4.2, 19.0));
    painter.drawLine(QPointF(14.5, 17.0), QPointF(15.8, 19.0));

    const QPointF centre(10, 11);
    painter.setPen(QPen(darkBlue, 0.6));
    painter.setBrush(glossy(centre, 7.5, QColor(150, 180, 255), blue, darkBlue));
    painter.drawEllipse(centre, 7.4, 7.4);
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(150, 150, 170), 0.5));
    painter.drawEllipse(centre, 5.3, 5.3);

    painter.setPen(QPen(QColor(20, 20, 20), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int hour = 0; hour < 12; hour += 3) {
        // An hour is 30 degrees, measured clockwise from the top because of the swapped sine and
        // negated cosine. Hour 3 gives the direction (1, 0) and a mark from x = 14.3 to 14.9,
        // inside the dial's radius of 5.3.
        const qreal angle = hour * M_PI / 6;
        const QPointF towards(std::sin(angle), -std::cos(angle));
        painter.drawLine(centre + 4.3 * towards, centre + 4.9 * towards);
    }
    painter.setPen(QPen(QColor(20, 20, 20), 1.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, centre + QPointF(0, -3.6));
    painter.drawLine(centre, centre + QPointF(2.6, 1.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(210, 20, 20));
    painter.drawEllipse(centre, 0.8, 0.8);
}

void paintHeart(QPainter &painter)
{
    QPainterPath heart;
    // Runs clockwise from the bottom tip over the left lobe to the notch at (10, 5.4) and back
    // down the right. The right half mirrors the left about x = 10, so a point changed on one side
    // needs its partner changed too.
    heart.moveTo(10, 17.8);
    heart.cubicTo(5.0, 13.8, 1.2, 10.6, 1.6, 6.6);
    heart.cubicTo(2.0, 2.6, 7.6, 1.6, 10, 5.4);
    heart.cubicTo(12.4, 1.6, 18.0, 2.6, 18.4, 6.6);
    heart.cubicTo(18.8, 10.6, 15.0, 13.8, 10, 17.8);
    painter.setPen(QPen(QColor(110, 0, 10), 0.7));
    painter.setBrush(glossy(QPointF(9, 8.5), 10, QColor(255, 140, 150), QColor(220, 20, 40), QColor(130, 0, 10)));
    painter.drawPath(heart);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    painter.drawEllipse(QPointF(5.6, 6.4), 1.5, 1.9);
}

// GIFT in capitals five units high with one unit between them, laid on whole units so that
// every stroke fills whole pixels and the word stays sharp on a 20-pixel tile. The I is a
// single stroke, which leaves the word room for a margin on the poison's banner.
void paintGift(QPainter &painter, QPoint origin, const QColor &colour)
{
    // The rows of a letter must have equal length, since the first row alone decides how far the
    // next letter moves on.
    static constexpr std::array<std::array<std::string_view, 5>, 4> Letters{{
        {"###", "#..", "#.#", "#.#", "###"},
        {"#", "#", "#", "#", "#"},
        {"###", "#..", "##.", "#..", "#.."},
        {"###", ".#.", ".#.", ".#.", ".#."},
    }};
    // From an origin of 4 the letters start at 4, 8, 10 and 14, and the word ends at 17.
    int left = origin.x();
    for (const auto &letter : Letters) {
        for (int row = 0; row < 5; ++row) {
            const std::string_view strokes = letter[std::size_t(row)];
            for (std::size_t column = 0; column < strokes.size(); ++column) {
                if (strokes[column] == '#')
                    painter.fillRect(QRect(left + int(column), origin.y() + row, 1, 1), colour);
            }
        }
        left += int(letter[0].size()) + 1;
    }
}

// Two bones crossed under the skull, the mark of poison that needs no word. A word for it in
// English, five-unit capitals like GIFT, would not fit inside the banner's rim; the knobs at the
// bones' ends keep clear of it.
void paintCrossbones(QPainter &painter, const QColor &colour)
{
    constexpr qreal Left = 4.6, Top = 13.3, Bottom = 17.5; // the ends of the bones' shafts
    constexpr qreal KnobRadius = 0.85, KnobsApart = 0.75;
    const std::array<QLineF, 2> bones{QLineF(Left, Top, Unit - Left, Bottom), QLineF(Unit - Left, Top, Left, Bottom)};
    painter.setPen(QPen(colour, 1.5, Qt::SolidLine, Qt::FlatCap));
    for (const QLineF &shaft : bones)
        painter.drawLine(shaft);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    for (const QLineF &shaft : bones) {
        for (const QPointF end : {shaft.p1(), shaft.p2()}) {
            painter.drawEllipse(end + QPointF(0, -KnobsApart), KnobRadius, KnobRadius);
            painter.drawEllipse(end + QPointF(0, KnobsApart), KnobRadius, KnobRadius);
        }
    }
}

// The deadliest thing on the board must be the first the eye finds on the olive floor: a white
// skull on the board's only black shape, a badge with a glaring magenta rim, the word GIFT on
// its banner, or crossed bones for readers who take that word for a present. The rim, the jaw
// and the word lie on whole and half units, so that at 20 pixels they stay sharp rather than
// fade to grey; the bones run aslant and cannot, but white on black they read even blurred.
void paintPoison(QPainter &painter, TileLanguage language)
{
    const QColor bone(Qt::white);
    const QColor ink(20, 0, 30);

    QPainterPath badge;
    badge.addEllipse(QPointF(10, 8), 7.5, 7.5);
    badge.addRoundedRect(QRectF(1.5, 11.5, 17, 8), 1.5, 1.5);
    badge.setFillRule(Qt::WindingFill);
    painter.setPen(QPen(QColor(235, 70, 255), 1.0));
    painter.setBrush(ink);
    painter.drawPath(badge.simplified());

    painter.setPen(Qt::NoPen);
    painter.setBrush(bone);
    painter.drawEllipse(QPointF(10, 6.4), 5.2, 4.3);
    painter.drawRect(QRectF(7, 9, 6, 3));
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(7.6, 6.6), 1.6, 1.7);
    painter.drawEllipse(QPointF(12.4, 6.6), 1.6, 1.7);
    painter.drawPolygon(QPolygonF({QPointF(10, 8.2), QPointF(9, 10), QPointF(11, 10)}));
    for (const int x : {8, 11})
        painter.drawRect(QRect(x, 10, 1, 2));

    if (language == TileLanguage::English)
        paintCrossbones(painter, bone);
    else
        paintGift(painter, QPoint(4, 13), bone);
}

void paintExit(QPainter &painter)
{
    const QPointF centre(10, 10);
    painter.setPen(QPen(QColor(120, 30, 0), 0.6));
    painter.setBrush(glossy(centre, 9, QColor(255, 190, 110), QColor(235, 90, 30), QColor(150, 40, 0)));
    painter.drawEllipse(centre, 8.6, 8.6);

    QPainterPath swirl;
    constexpr int Steps = 80;
    constexpr qreal Turns = 2.25;
    // The radius grows evenly with the angle, from 0.3 to 7.3 over two and a quarter turns, so the
    // swirl ends straight below the centre. With half the pen's width it reaches 8.1, still inside
    // the disc of 8.6.
    for (int i = 0; i <= Steps; ++i) {
        const qreal angle = 2 * M_PI * Turns * i / Steps;
        const qreal radius = 0.3 + 7.0 * i / Steps;
        const QPointF point = centre + radius * QPointF(std::cos(angle), std::sin(angle));
        if (i == 0)
            swirl.moveTo(point);
        else
            swirl.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(15, 25, 110), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(swirl);
}

// One set serves a door and its key, so the two match. The key uses `cross` for its lit end,
// `face` for its middle and `frame` for its outline and dark end.
struct DoorColours {
    QColor face;
    QColor frame;
    QColor cross;
};

// The order fixes the strip: entry 0 colours tiles 7 and 8, entry 1 tiles 9 and 10, entry 2 tiles
// 11 and 12.
const std::array<DoorColours, 3> Doors{{
    {QColor(50, 90, 225), QColor(15, 30, 120), QColor(170, 200, 255)},
    {QColor(245, 140, 20), QColor(160, 78, 0), QColor(255, 242, 160)},
    {QColor(150, 60, 205), QColor(75, 20, 110), QColor(225, 185, 255)},
}};

void paintDoor(QPainter &painter, const DoorColours &colours)
{
    painter.fillRect(QRectF(1, 1, 18, 18), colours.frame);
    painter.fillRect(QRectF(3, 3, 14, 14), colours.face);
    painter.fillRect(QRectF(1, 1, 18, 0.8), colours.cross.lighter(110));
    painter.fillRect(QRectF(1, 1, 0.8, 18), colours.cross.lighter(110));
    painter.setPen(QPen(colours.cross, 1.6, Qt::SolidLine, Qt::FlatCap));
    // Keeps the ends of the thick diagonals off the frame. The clip narrows the tile's own and is
    // not restored, which is harmless because paintStrip makes a new painter for each tile.
    painter.setClipRect(QRectF(3, 3, 14, 14), Qt::IntersectClip);
    painter.drawLine(QPointF(3, 3), QPointF(17, 17));
    painter.drawLine(QPointF(17, 3), QPointF(3, 17));
}

void paintKey(QPainter &painter, const DoorColours &colours)
{
    QPainterPath key;
    key.addEllipse(QPointF(10, 5.4), 4.2, 4.2);
    key.addRect(QRectF(8.8, 8.5, 2.4, 10.0));
    key.addRect(QRectF(11.0, 13.2, 3.6, 1.9));
    key.addRect(QRectF(11.0, 16.4, 4.6, 2.1));
    QPainterPath hole;
    hole.addEllipse(QPointF(10, 5.2), 1.8, 1.8);
    // Cutting the hole out of the path, rather than painting a disc over it, lets the floor show
    // through and gives the hole an outline as well.
    key = key.simplified() - hole;

    painter.setPen(QPen(colours.frame, 0.8));
    QLinearGradient shine(QPointF(6, 2), QPointF(14, 18));
    shine.setColorAt(0, colours.cross);
    shine.setColorAt(0.5, colours.face);
    shine.setColorAt(1, colours.frame);
    painter.setBrush(shine);
    painter.drawPath(key);
}

// The shape of a colour's mark within `area`: a circle for blue, a triangle with its point up
// for orange, a square for violet. Shapes rather than letters: they mean the same in every
// language, and at 20 pixels a circle, a triangle and a square stay as far apart as three
// shapes can, the triangle leaving the upper corners empty that the square fills and the
// circle only half fills.
QPainterPath markShape(std::size_t colour, QRectF area)
{
    QPainterPath shape;
    switch (colour) {
    case 0: shape.addEllipse(area); break;
    case 1:
        shape.addPolygon(QPolygonF({QPointF(area.center().x(), area.top()), area.bottomRight(), area.bottomLeft()}));
        shape.closeSubpath();
        break;
    default: shape.addRect(area); break;
    }
    return shape;
}

// White with a black rim, so that the mark shows on the olive floor and on every door's face
// alike, and keeps its shape in grey and to every eye.
void paintMark(QPainter &painter, std::size_t colour, const QRect &area)
{
    painter.setClipping(false);
    painter.setPen(QPen(QColor(10, 10, 10), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(markShape(colour, QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5)));
}

} // namespace

QImage drawThings(TileLanguage language, int scale, TileMarks marks)
{
    return paintStrip(12, scale, Olive, [language, marks](QPainter &painter, int tile) {
        switch (tile) {
        case 1: paintApple(painter); break;
        case 2: paintCherries(painter); break;
        case 3: paintAlarmClock(painter); break;
        case 4: paintHeart(painter); break;
        case 5: paintPoison(painter, language); break;
        case 6: paintExit(painter); break;
        default: {
            const std::size_t colour = std::size_t((tile - 7) / 2);
            const bool door = tile % 2 == 1;
            if (door)
                paintDoor(painter, Doors[colour]);
            else
                paintKey(painter, Doors[colour]);
            if (marks == TileMarks::Shapes)
                paintMark(painter, colour, door ? DoorMarkArea : KeyMarkArea);
        }
        }
    });
}

} // namespace tarso::art
