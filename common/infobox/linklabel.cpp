// SPDX-License-Identifier: GPL-3.0-or-later

#include "linklabel.h"

#include "formparts.h"

#include <QMouseEvent>

namespace tarso {

LinkLabel::LinkLabel(const QString &text, const QUrl &address, QWidget *parent) : QLabel(text, parent), target(address)
{
    platform::setTextColour(this, Qt::blue);
    setCursor(Qt::PointingHandCursor);
}

// A click counts only if the left button is released inside the label, so dragging off it before
// letting go cancels. The base class still gets every release.
void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tarso
