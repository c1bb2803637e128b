// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace tarso::platform {

// Where a window whose outer frame has `size` stands beside another window's outer frame
// `other` within the screen area `available`: right of it, else left of it, else below, else
// above, level with its top or left edge as far as the screen allows, wherever the whole frame
// fits on the screen without covering the other. Where it fits nowhere so, the place of these
// four, kept on the screen, that covers the least of the other. The result is the frame's
// top-left corner.
QPoint besidePlacement(QRect other, QSize size, QRect available);

// The other window's frame as a program hands it to another on the command line: "x,y,width,height".
QString besideArgument(QRect other);
// None for a text that is no such frame.
std::optional<QRect> frameFromBesideArgument(const QString &text);

} // namespace tarso::platform
