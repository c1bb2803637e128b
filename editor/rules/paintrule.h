// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>

namespace tarso::editor {

// What every way of changing the board keeps: the border never changes, nothing is painted on
// the worm nor on the cell in front of its head, and only the codes of the palettes and floor
// are written.

// Whether a cell may take a code: an editable cell that is neither the worm's nor in front of it.
bool mayPaint(const TLevel &level, int n);

// Floor, or a code a palette entry places.
bool isPaletteCode(quint8 code);

// Writes `code`, a palette code, into each of `cells` that may take it; true when any changed.
bool paintCells(TLevel &level, const QList<int> &cells, quint8 code);

} // namespace tarso::editor
