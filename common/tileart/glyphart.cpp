// SPDX-License-Identifier: GPL-3.0-or-later

// The editor's tool bar glyphs, in the look of classic 16-colour tool bars: flat fills of the
// classic colours inside dark outlines, and their greyed look for disabled buttons.

#include "palette.h"
#include "tileart.h"
#include "toolglyphfiles.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <initializer_list>

namespace tarso::art {

namespace {

// Outlines run through pixel centres (half units), so at both scales a one-unit pen covers
// whole pixels and nothing is smeared.
void paintOutlined(QPainter &painter, const QPainterPath &shape, const QColor &fill, const QColor &outline)
{
    painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

// The area a three-unit brush stroke along `line` covers, to be outlined like any other shape.
QPainterPath broadStroke(const QPainterPath &line)
{
    QPainterPathStroker stroker;
    stroker.setWidth(3);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    return stroker.createStroke(line);
}

// A sheet of paper with its upper right corner folded over.
void paintSheet(QPainter &painter)
{
    paintOutlined(painter, polygon({{2.5, 1.5}, {9.5, 1.5}, {12.5, 4.5}, {12.5, 14.5}, {2.5, 14.5}}), Qt::white,
                  Qt::black);
    paintOutlined(painter, polygon({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}), Qt::lightGray, Qt::black);
}

// A blank sheet with a star for the new one.
void paintNewLevel(QPainter &painter)
{
    paintSheet(painter);
    const QPointF centre(11, 5);
    QPainterPath star;
    for (int point = 0; point < 10; ++point) {
        const qreal radius = point % 2 == 0 ? 5 : 2.2;
        const qreal angle = M_PI * (point / 5.0 - 0.5);
        const QPointF at = centre + radius * QPointF(std::cos(angle), std::sin(angle));
        if (point == 0)
            star.moveTo(at);
        else
            star.lineTo(at);
    }
    star.closeSubpath();
    paintOutlined(painter, star, Qt::yellow, Olive);
}

// A pencil lying from the upper right down to its point at `tip`.
void paintPencil(QPainter &painter, QPointF tip)
{
    const QPointF along = QPointF(1, -1) / std::sqrt(2.0);
    const QPointF across = QPointF(1, 1) / std::sqrt(2.0);
    const qreal halfWidth = 1.8;
    const auto at = [&](qreal a, qreal c) { return tip + a * along + c * across; };
    paintOutlined(painter, polygon({at(3, -halfWidth), at(10, -halfWidth), at(10, halfWidth), at(3, halfWidth)}),
                  PencilYellow, Qt::black);
    paintOutlined(painter, polygon({at(10, -halfWidth), at(12.5, -halfWidth), at(12.5, halfWidth), at(10, halfWidth)}),
                  PencilEraser, Qt::black);
    paintOutlined(painter, polygon({at(0, 0), at(3, -halfWidth), at(3, halfWidth)}), PencilWood, Qt::black);
    paintOutlined(painter, polygon({at(0, 0), at(1.2, -0.7), at(1.2, 0.7)}), PencilLead, PencilLead);
}

// The sheet written on, with the pencil still on it.
void paintEditLevel(QPainter &painter)
{
    paintSheet(painter);
    for (const int y : {6, 8, 10, 12})
        painter.fillRect(QRectF(4, y, 6, 1), Qt::darkGray);
    paintPencil(painter, QPointF(5.5, 12.5));
}

// The way back: an arrow pointing left, its shaft curving round from below on the right.
void paintLevelBack(QPainter &painter)
{
    QPainterPath shaft;
    shaft.moveTo(5, 5.5);
    shaft.lineTo(8, 5.5);
    shaft.arcTo(QRectF(4, 5.5, 8, 8), 90, -150);
    const QPainterPath head = polygon({{1.5, 5.5}, {5.5, 1.5}, {5.5, 9.5}});
    paintOutlined(painter, (broadStroke(shaft) + head).simplified(), Qt::blue, Qt::darkBlue);
}

// A cross over the whole glyph, the classic sign for deleting.
void paintEraseLevel(QPainter &painter)
{
    paintOutlined(painter,
                  polygon({{1.5, 3.5},
                           {3.5, 1.5},
                           {7.5, 5.5},
                           {11.5, 1.5},
                           {13.5, 3.5},
                           {9.5, 7.5},
                           {13.5, 11.5},
                           {11.5, 13.5},
                           {7.5, 9.5},
                           {3.5, 13.5},
                           {1.5, 11.5},
                           {5.5, 7.5}}),
                  Qt::red, Qt::darkRed);
}

// A floppy disk with its metal shutter and its label.
void paintSaveLevel(QPainter &painter)
{
    paintOutlined(painter, polygon({{1.5, 1.5}, {12.5, 1.5}, {14.5, 3.5}, {14.5, 14.5}, {1.5, 14.5}}), Qt::darkBlue,
                  Qt::black);
    painter.fillRect(QRectF(4, 2, 7, 5), Qt::lightGray);
    painter.fillRect(QRectF(8, 3, 2, 3), Qt::darkBlue);
    painter.fillRect(QRectF(3, 9, 10, 5), Qt::white);
    painter.fillRect(QRectF(3, 9, 10, 1), Qt::red);
}

// One step back: a narrow arrow bent over the top, its head coming down on the left; plainer
// and of another colour than LevelBack's wide turn, which takes every change back at once.
void paintUndo(QPainter &painter)
{
    QPainterPath shaft;
    shaft.moveTo(12.5, 13);
    shaft.lineTo(12.5, 9);
    shaft.arcTo(QRectF(4.5, 4.5, 8, 9), 0, 180);
    const QPainterPath head = polygon({{0.5, 8.5}, {8.5, 8.5}, {4.5, 13.5}});
    paintOutlined(painter, (broadStroke(shaft) + head).simplified(), Qt::darkCyan, Qt::black);
}

// The two glyphs beside the password field share a narrow button each, so they keep to the
// middle of their square.

// Play: a green triangle pointing right.
void paintTestLevel(QPainter &painter)
{
    paintOutlined(painter, polygon({{4.5, 2.5}, {12.5, 8}, {4.5, 13.5}}), Qt::green, Qt::darkGreen);
}

// A magnifying glass: the level looked at closely.
void paintProveLevel(QPainter &painter)
{
    QPainterPath handle;
    handle.moveTo(9.5, 9.5);
    handle.lineTo(13, 13.5);
    QPainterPath lens;
    lens.addEllipse(QRectF(2.5, 2.5, 8, 8));
    paintOutlined(painter, (broadStroke(handle) + lens).simplified(), QColor(128, 64, 0), Qt::black);
    QPainterPath glass;
    glass.addEllipse(QRectF(4, 4, 5, 5));
    paintOutlined(painter, glass, QColor(192, 224, 255), QColor(128, 64, 0));
}

void paintInfo(QPainter &painter)
{
    QPainterPath disc;
    disc.addEllipse(QRectF(1.5, 1.5, 13, 13));
    paintOutlined(painter, disc, Qt::blue, Qt::darkBlue);
    // A serif "i": its dot, then its stem with a flag at the top and a foot.
    painter.fillRect(QRectF(7, 3, 2, 2), Qt::white);
    painter.fillRect(QRectF(6, 6, 3, 1), Qt::white);
    painter.fillRect(QRectF(7, 6, 2, 6), Qt::white);
    painter.fillRect(QRectF(6, 11, 4, 1), Qt::white);
}

// A question mark on its own, so that its greyed shape still reads as one.
void paintHilfe(QPainter &painter)
{
    QPainterPath hook;
    hook.moveTo(4, 5.5);
    hook.arcTo(QRectF(4, 1.5, 7, 7), 180, -210);
    hook.lineTo(7.5, 8.5);
    hook.lineTo(7.5, 10.5);
    QPainterPath mark = broadStroke(hook);
    mark.addRect(QRectF(6, 12, 3, 2.5));
    paintOutlined(painter, mark.simplified(), Qt::blue, Qt::darkBlue);
}

// A door frame with its door swung open, and the way out pointing through it. The doorway is
// left clear above and below the arrow, so that the greyed shape still shows a door.
void paintBeenden(QPainter &painter)
{
    QPainterPath frame;
    frame.addRect(QRectF(0.5, 0.5, 10, 14));
    frame.addRect(QRectF(2.5, 2.5, 6, 12));
    paintOutlined(painter, frame, Olive, Qt::black);
    paintOutlined(painter, polygon({{2.5, 2.5}, {4.5, 4.5}, {4.5, 13.5}, {2.5, 14.5}}), Brick, Qt::black);
    paintOutlined(painter,
                  polygon({{5.5, 5.5}, {10.5, 5.5}, {10.5, 3.5}, {14.5, 7.5}, {10.5, 11.5}, {10.5, 9.5}, {5.5, 9.5}}),
                  Qt::green, Qt::darkGreen);
}

} // namespace

QImage drawToolGlyph(ToolGlyph glyph, int scale)
{
    QImage image(ToolGlyphSize * scale, ToolGlyphSize * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // No antialiasing: every pixel is one of the few colours or clear, as on a classic tool bar,
    // and the greyed shape taken from the alpha has the same crisp edges.
    painter.scale(scale, scale);
    switch (glyph) {
    case ToolGlyph::NewLevel: paintNewLevel(painter); break;
    case ToolGlyph::EditLevel: paintEditLevel(painter); break;
    case ToolGlyph::LevelBack: paintLevelBack(painter); break;
    case ToolGlyph::EraseLevel: paintEraseLevel(painter); break;
    case ToolGlyph::SaveLevel: paintSaveLevel(painter); break;
    case ToolGlyph::Undo: paintUndo(painter); break;
    // The step forward: undo's arrow seen in a mirror, pixel for pixel.
    case ToolGlyph::Redo: return drawToolGlyph(ToolGlyph::Undo, scale).mirrored(true, false);
    case ToolGlyph::TestLevel: paintTestLevel(painter); break;
    case ToolGlyph::ProveLevel: paintProveLevel(painter); break;
    case ToolGlyph::Info: paintInfo(painter); break;
    case ToolGlyph::Hilfe: paintHilfe(painter); break;
    case ToolGlyph::Beenden: paintBeenden(painter); break;
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage greyedGlyph(const QImage &glyph)
{
    const auto shapeIn = [&](const QColor &colour) {
        QImage shape = glyph.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&shape);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(shape.rect(), colour);
        return shape;
    };
    const int unit = glyph.width() / ToolGlyphSize; // one pixel at scale 1, two at scale 2
    QImage greyed(glyph.size(), QImage::Format_ARGB32_Premultiplied);
    greyed.fill(Qt::transparent);
    QPainter painter(&greyed);
    painter.drawImage(QPoint(unit, unit), shapeIn(Qt::white));
    painter.drawImage(QPoint(0, 0), shapeIn(Qt::darkGray));
    painter.end();
    return greyed.convertToFormat(QImage::Format_ARGB32);
}

} // namespace tarso::art
