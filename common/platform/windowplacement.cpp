// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace tarso::platform {

QRect outerFrame(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    if (window->isVisible() && handle && handle->handle())
        return handle->frameGeometry();
    return window->frameGeometry();
}

namespace {

// The margins of a window's frame, where they are known: for a window once created, its own
// frame's; for one not yet shown, its parent window's on the screen, since the same window
// manager will frame it alike. Left to guess the frame of a window not yet shown, Qt lands it
// one title bar off under some window managers.
std::optional<QMargins> frameMargins(const QWidget *window)
{
    const auto marginsOf = [](const QWidget *framed) {
        const QRect frame = outerFrame(framed);
        const QRect client = framed->geometry();
        return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                        frame.bottom() - client.bottom());
    };
    if (window->testAttribute(Qt::WA_WState_Created))
        return marginsOf(window);
    const QWidget *parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    if (parent && parent->isVisible())
        return marginsOf(parent);
    return std::nullopt;
}

// Centres a window's frame over the outer frame of `over`, or over its screen without one.
void centreNow(QWidget *window, const QWidget *over)
{
    QRect area;
    if (over)
        area = outerFrame(over);
    else if (const QScreen *screen = window->screen())
        area = screen->availableGeometry();
    else
        return;
    const QSize frame = window->size().grownBy(frameMargins(window).value_or(QMargins()));
    moveOnScreen(window, area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2));
}

// Centres a window again once the window manager has framed it: that is done by the time the
// shown window is first exposed. Framing may move the window; a window that the program has
// moved since it showed stays where it was put.
class CentringOnceFramed : public QObject {
public:
    CentringOnceFramed(QWidget *window, const QWidget *over) : QObject(window), window(window), over(over)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Show && !shown) {
            shown = true;
            window->windowHandle()->installEventFilter(this);
        } else if (watched == window && event->type() == QEvent::Move && shown && !event->spontaneous()) {
            movedByTheProgram = true;
        } else if (watched == window->windowHandle() && event->type() == QEvent::Expose
                   && window->windowHandle()->isExposed()) {
            window->removeEventFilter(this);
            watched->removeEventFilter(this);
            if (!movedByTheProgram)
                centreNow(window, over);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
    QPointer<const QWidget> over;
    bool shown = false;
    bool movedByTheProgram = false;
};

} // namespace

void moveOnScreen(QWidget *window, QPoint topLeft)
{
    const std::optional<QMargins> margins = frameMargins(window);
    const QRect frame(topLeft, window->size().grownBy(margins.value_or(QMargins())));
    QScreen *screen = QGuiApplication::screenAt(frame.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPoint onScreen = topLeft;
    if (screen) {
        const QRect available = screen->availableGeometry();
        onScreen.setX(std::clamp(frame.left(), available.left(),
                                 std::max(available.left(), available.right() - frame.width() + 1)));
        onScreen.setY(std::clamp(frame.top(), available.top(),
                                 std::max(available.top(), available.bottom() - frame.height() + 1)));
    }
    // A frame not known yet is left to Qt, which places it once it knows it.
    if (margins)
        window->setGeometry(QRect(onScreen + QPoint(margins->left(), margins->top()), window->size()));
    else
        window->move(onScreen);
}

void centreOnScreen(QWidget *window)
{
    centreNow(window, nullptr);
    new CentringOnceFramed(window, nullptr);
}

void centreOver(QWidget *window, const QWidget *over)
{
    centreNow(window, over);
    new CentringOnceFramed(window, over);
}

} // namespace tarso::platform
