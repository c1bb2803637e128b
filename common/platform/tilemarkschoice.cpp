// SPDX-License-Identifier: GPL-3.0-or-later

#include "tilemarkschoice.h"

#include "markschoice.h"
#include "settingsfile.h"

namespace tarso::platform {

namespace {

TileMarks installed = TileMarks::None;

} // namespace

// Only reads the choice: installedTileMarks() stays as it was until the result is handed to
// installTileMarks().
TileMarks tileMarksAtStart()
{
    return readMarksChoice(settingsFile()) ? TileMarks::Shapes : TileMarks::None;
}

void installTileMarks(TileMarks marks)
{
    installed = marks;
}

TileMarks installedTileMarks()
{
    return installed;
}

} // namespace tarso::platform
