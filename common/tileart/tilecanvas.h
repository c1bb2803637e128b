// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include <functional>

namespace tarso::art {

inline constexpr int Unit = 20; // the side of one tile in drawing units

// Paints `count` tiles side by side onto a background, each in its own clipped 20-unit square
// with the origin at its top-left corner, and returns the strip with 24 bits per pixel.
QImage paintStrip(int count, int scale, const QColor &background,
                  const std::function<void(QPainter &, int tile)> &paintTile, int extraWidth = 0);

// A ball's shading: light at its upper left, through the base colour, dark at its rim.
QRadialGradient glossy(QPointF centre, qreal radius, const QColor &light, const QColor &base, const QColor &dark);

// Points of a shape drawn for one heading, turned to another by quarter turns about the
// tile's centre; exact for every point, so turned shapes meet the edges where the first did.
QPointF turned(QPointF point, int quarterTurns);

} // namespace tarso::art
