// SPDX-License-Identifier: GPL-3.0-or-later

#include "recordorder.h"

#include <algorithm>

namespace tarso::editor::recordorder {

namespace {

// The number is the index, so the records must already stand in their new places.
void followNumbers(LevelTable &levels, int first, int last)
{
    for (int i = first; i <= last; ++i)
        followNumber(levels[std::size_t(i)], i);
}

} // namespace

void followNumber(TLevel &record, int number)
{
    if (record.Password.significant().startsWith("STUFE"))
        record.Password.assign(defaultPassword(number));
}

void remove(LevelTable &levels, int &lastLevel, int place)
{
    // With place 1 and lastLevel 3, records 2 and 3 go to 1 and 2; slot 3 keeps its old copy, now
    // beyond lastLevel.
    std::copy(levels.begin() + place + 1, levels.begin() + lastLevel + 1, levels.begin() + place);
    lastLevel -= 1;
    followNumbers(levels, place, lastLevel);
}

void insert(LevelTable &levels, int &lastLevel, int place, const TLevel &record)
{
    // Copied from the back, as a forward copy would overwrite records not yet moved.
    std::copy_backward(levels.begin() + place, levels.begin() + lastLevel + 1, levels.begin() + lastLevel + 2);
    levels[std::size_t(place)] = record;
    lastLevel += 1;
    followNumbers(levels, place, lastLevel);
}

void move(LevelTable &levels, int from, int to)
{
    // Records A B C at 1 to 3 become B C A when 1 moves to 3, and C A B when 3 moves to 1.
    if (from < to)
        std::rotate(levels.begin() + from, levels.begin() + from + 1, levels.begin() + to + 1);
    else
        std::rotate(levels.begin() + to, levels.begin() + from, levels.begin() + from + 1);
    followNumbers(levels, std::min(from, to), std::max(from, to));
}

} // namespace tarso::editor::recordorder
