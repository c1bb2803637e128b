// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelproofresult.h"
#include "tlevel.h"

#include <stop_token>

namespace tarso::editor {

// The proof of one record of the level table (records 0..lastLevel, lastLevel at most
// HighestLevelIndex), with `workingCopy` in that record's place: the level check of the table,
// and when no fault of the board or the worm stands in the way, the search for a route that
// completes the level without losing a life and for one to each of its keys, doors and exits,
// with food from proof::DefaultSeed, and its difficulty rating. Once `stop` is requested the
// search and the rating end early and the result means nothing.
LevelProofResult proveLevel(const LevelTable &levels, int lastLevel, int record, const TLevel &workingCopy,
                            std::stop_token stop = {});

} // namespace tarso::editor
