/*
 * Copies a picture held by reference to the screen, so that picture must outlive the widget.
 */
#include "boardpaintbox.h"

#include <QPainter>

namespace tarso::game {

BoardPaintBox::BoardPaintBox(const QImage &kopie, QWidget *parent) : QWidget(parent), kopie(kopie)
{
    // Qt then does not clear the background before painting, so the picture has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), kopie);
}

} // namespace tarso::game
