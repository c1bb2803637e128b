// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tlevel.h"

namespace tarso::editor {

// Records taken out of, put into and moved within a level table of records 0..lastLevel.
// Every record that comes to another place takes its number along: a default password (one
// whose first five characters are "STUFE") becomes the default password of its new number,
// and any other password moves unchanged.
namespace recordorder {

// A default password follows the record's new number; any other stays.
void followNumber(TLevel &record, int number);

// The record at `place` goes; those behind it move up one place.
void remove(LevelTable &levels, int &lastLevel, int place);
// `record` comes in at `place` (at most lastLevel + 1, and a table with room for it); those
// from there on move down one place.
void insert(LevelTable &levels, int &lastLevel, int place, const TLevel &record);
// The record at `from` goes to the place `to`; those between move one place towards `from`.
void move(LevelTable &levels, int from, int to);

} // namespace recordorder

} // namespace tarso::editor
