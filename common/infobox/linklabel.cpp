#include "linklabel.h"

#include <QMouseEvent>

namespace tarso {

LinkLabel::LinkLabel(const QString &text, const QUrl &address, QWidget *parent) : QLabel(text, parent), target(address)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::blue);
    setPalette(colours);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace tarso
