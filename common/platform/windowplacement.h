// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace tarso::platform {

// Where the windows of the programs stand is reckoned by their outer frames, the frames the
// window manager draws around them.

// The outer frame of a top-level window: for a window on the screen, as the window manager
// has it now. Qt's own record of a widget's frame is taken when the window last moved and can
// be older than the frame: a window manager that frames a window after mapping it leaves Qt
// believing there is no frame at all.
QRect outerFrame(const QWidget *window);

// Moves a top-level window's frame to `topLeft`, or as near as keeps it on the screen that
// holds it.
void moveOnScreen(QWidget *window, QPoint topLeft);

// Centres a top-level window's frame on its screen: at once, as far as the frame is known, and
// again once the window manager has framed the shown window, unless it has been moved by then.
void centreOnScreen(QWidget *window);

// Centres a top-level window's frame over the outer frame of `over`, as near as keeps it on the
// screen, in the same two steps.
void centreOver(QWidget *window, const QWidget *over);

// Places a top-level window's frame beside `other`, another window's outer frame in screen
// coordinates, on the screen that holds it (besideplacement.h): at once and again once framed,
// as centreOnScreen does, and in place of a centring asked for before.
void placeBeside(QWidget *window, QRect other);

} // namespace tarso::platform
