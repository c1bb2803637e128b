// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tilestrips.h"
#include "tlevel.h"

#include <QIcon>
#include <QImage>

namespace tarso {

// A level record as the game shows it when the level starts, before any food is placed:
// every cell by its code and the worm with its head, middle and tail pieces. Cells whose code
// has no tile show the floor.
QImage levelPicture(const TLevel &level, const TileStrips &strips);

// That picture made smaller to `size` logical pixels, at the strips' density.
QImage levelThumbnail(const TLevel &level, const TileStrips &strips, QSize size);

// A picture as a list's icon: chosen, it stays as it is rather than tinted with the selection's
// colour.
QIcon untintedIcon(const QImage &picture);

} // namespace tarso
