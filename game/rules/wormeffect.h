// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "deathreason.h"

#include <QtGlobal>

namespace tarso::game {

// What the cell in front of the head does to the worm: the worm step acts on it, and the
// stock levels' test asks it which cells ahead of a start worm would kill.
enum class Outcome { Move, Grow, Die, Wait };

struct Effect {
    Outcome outcome;
    quint8 deathReason = NotDead;
};

// What a cell code does to the worm that steps onto it with the given heading.
Effect effectOf(quint8 code, int heading);

// Whether a step leaves the board: past its first or last cell, or across its left or right
// edge. A level without a closed border is damaged, and its edge counts as a wall.
bool leavesBoard(int from, int heading);

} // namespace tarso::game
