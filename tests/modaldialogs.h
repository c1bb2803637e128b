// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tarso::test {

// Runs `act` on the modal dialog of type Dialog as soon as it shows. A dialog that `act` leaves
// open, or one of another type, is closed, so that a failing test never waits forever.
template <typename Dialog>
void whenShown(std::function<void(Dialog *)> act)
{
    QTimer::singleShot(0, [act] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *dialog = qobject_cast<Dialog *>(modal)) {
            act(dialog);
            // A check that failed inside `act` left the dialog open.
            if (dialog->isVisible())
                dialog->close();
            return;
        }
        if (modal)
            modal->close();
        QFAIL("the expected dialog did not show");
    });
}

} // namespace tarso::test
