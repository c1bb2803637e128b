// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowplacement.h"

#include "besideplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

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

QSize outerSize(const QWidget *window)
{
    return window->size().grownBy(frameMargins(window).value_or(QMargins()));
}

// Where a window's frame goes, reckoned from its frame's size as far as it is known; none
// where there is no screen to go by.
using Placement = std::function<std::optional<QPoint>(const QWidget *window)>;

// The top-left corner that centres a window's frame over `area`.
QPoint centredOver(const QWidget *window, const QRect &area)
{
    const QSize frame = outerSize(window);
    return area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
}

std::optional<QPoint> centred(const QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return std::nullopt;
    return centredOver(window, screen->availableGeometry());
}

void placeNow(QWidget *window, const Placement &placement)
{
    if (const std::optional<QPoint> topLeft = placement(window))
        moveOnScreen(window, *topLeft);
}

const QString PlacingName = QStringLiteral("tarso-placing-once-framed");

// Places a window again once the window manager has framed it: that is done by the time the
// shown window is first exposed. Framing may move the window; a window that the program has
// moved since it showed stays where it was put.
class PlacingOnceFramed : public QObject {
public:
    PlacingOnceFramed(QWidget *window, Placement placement)
        : QObject(window), window(window), placement(std::move(placement))
    {
        setObjectName(PlacingName);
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
                placeNow(window, placement);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window;
    Placement placement;
    bool shown = false;
    bool movedByTheProgram = false;
};

// At once, as far as the frame is known, and again once it is; in place of any placement asked
// for before.
void place(QWidget *window, const Placement &placement)
{
    for (QObject *earlier : window->findChildren<QObject *>(PlacingName, Qt::FindDirectChildrenOnly))
        delete earlier;
    placeNow(window, placement);
    new PlacingOnceFramed(window, placement);
}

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
    place(window, centred);
}

void centreOver(QWidget *window, const QWidget *over)
{
    place(window, [over = QPointer<const QWidget>(over)](const QWidget *placed) -> std::optional<QPoint> {
        if (!over)
            return centred(placed);
        return centredOver(placed, outerFrame(over));
    });
}

void placeBeside(QWidget *window, QRect other)
{
    place(window, [other](const QWidget *placed) -> std::optional<QPoint> {
        const QScreen *screen = QGuiApplication::screenAt(other.center());
        if (!screen)
            screen = placed->screen();
        if (!screen)
            return std::nullopt;
        return besidePlacement(other, outerSize(placed), screen->availableGeometry());
    });
}

} // namespace tarso::platform
