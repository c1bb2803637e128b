// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

#include <QList>

namespace tarso::editor {

// The joining wall brush: lays walls on `cells` that may take them, or clears them to floor when
// `clear` is set, and joins each of those cells and their wall neighbours anew (walljoin.h); the
// border and the worm stay. True when any cell changed.
bool brushWalls(TLevel &level, const QList<int> &cells, bool clear);

} // namespace tarso::editor
