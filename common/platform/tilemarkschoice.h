// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tilelanguage.h"

namespace tarso::platform {

// The marks on keys and doors that the settings file chooses, read before the window exists;
// a change in the game's settings takes effect from the next start of either program.
TileMarks tileMarksAtStart();

// The marks the boards of this start of the program show, from the time they are installed:
// none before, so that a board made by a tool or a test shows the tiles the game always had.
void installTileMarks(TileMarks marks);
TileMarks installedTileMarks();

} // namespace tarso::platform
