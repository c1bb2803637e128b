// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamedialog.h"

#include "windowplacement.h"

#include <QKeyEvent>

namespace tarso::game {

GameDialog::GameDialog(const QPoint &windowCorner, QPoint offset, Escape escape, QWidget *parent)
    : QDialog(parent), windowCorner(windowCorner), offset(offset), escape(escape)
{
}

void GameDialog::keyPressEvent(QKeyEvent *event)
{
    if (escape == Escape::DoesNothing && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Placed before it shows, the window's position is taken as its frame's once the window
// manager has framed it; placed while it shows, on its first showing it would land where the
// frame is not known yet, one title bar off.
void GameDialog::setVisible(bool visible)
{
    if (visible && !isVisible())
        place();
    QDialog::setVisible(visible);
}

void GameDialog::place()
{
    platform::moveOnScreen(this, windowCorner + offset);
}

} // namespace tarso::game
