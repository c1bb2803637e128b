#include "boardpaintbox.h"

#include <QMouseEvent>
#include <QPainter>

namespace tarso::platform {

BoardPaintBox::BoardPaintBox(const QImage &kopie, QWidget *parent) : QWidget(parent), kopie(kopie)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), kopie);
}

void BoardPaintBox::mousePressEvent(QMouseEvent *event)
{
    emit pressed(event->button(), event->position().toPoint());
}

} // namespace tarso::platform
