// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <QWindow>

namespace tarso::test {

// The frame the window manager has drawn around a window on the screen, as it has it now.
inline QRect drawnFrame(const QWidget &window)
{
    return window.windowHandle()->frameGeometry();
}

// The top-left corner of a frame of `size` centred in `area`.
inline QPoint centredIn(const QRect &area, QSize size)
{
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

// The window manager frames the shown window only now, around its client area as it stands,
// as one does that frames a window after mapping it: Qt heard of the window's last move while
// it had no frame, and keeps believing so. True when Qt's record of the frame is now out of
// date. Played on the window's platform window: a move while frameless, then the frame back
// around the same client area, which is no move.
inline bool frameLate(QWidget &window)
{
    QWindow *handle = window.windowHandle();
    const QMargins frame = handle->frameMargins();
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    handle->setGeometry(handle->geometry().translated(1, 0));
    QCoreApplication::processEvents();
    const QRect client = handle->geometry();
    handle->setFlags(handle->flags() & ~Qt::FramelessWindowHint);
    handle->setFramePosition(client.topLeft() - QPoint(frame.left(), frame.top()));
    QCoreApplication::processEvents();
    return handle->geometry() == client && window.geometry() == client && drawnFrame(window) != client
           && window.frameGeometry() == client;
}

} // namespace tarso::test
