// SPDX-License-Identifier: GPL-3.0-or-later

#include "paintbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarso::platform {

// Only a reference to the image is kept, so the image must outlive the box.
PaintBox::PaintBox(const QImage &image, QWidget *parent) : QWidget(parent), image(image)
{
    // Qt no longer fills the background before paintEvent(), which spares flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Without smooth transformation the painter scales by whole pixels, nearest neighbour.
    painter.scale(shownScale, shownScale);
    painter.drawImage(QPoint(0, 0), image);
}

void PaintBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position().toPoint() / shownScale);
}

void PaintBox::mouseMoveEvent(QMouseEvent *event)
{
    // A move event's button() is always NoButton, so the held set is passed.
    emit moved(event->buttons(), event->position().toPoint() / shownScale);
}

void PaintBox::mouseReleaseEvent(QMouseEvent *event)
{
    // buttons() no longer contains the button just let go; button() still names it.
    emit released(event->button(), event->position().toPoint() / shownScale);
}

} // namespace tarso::platform
