// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"
#include "levelstyle.h"
#include "randomsource.h"
#include "tlevel.h"

#include <bitset>

namespace tarso::generator {

using CellSet = std::bitset<CellCount + 1>;

// A style's board before its hazards and the worm: the border, the walls that shape it, its
// keys and doors; and the cells where the start worm and the free run ahead of it may lie.
struct StyleLayout {
    TLevel level;
    CellSet startArea;
    // Whether the layout holds its exit; else the generator lays one far from the start once the
    // board is done, where symmetry can no longer take it away.
    bool placesExit = false;
    // Cells that symmetry leaves as the layout drew them, neither copied onto nor copied from:
    // the rooms' walls, doors and keys, whose order a mirror would break.
    CellSet fixedCells;
};

// The pressure of a style's hazards runs from 0 (none) to MostPressure.
inline constexpr int MostPressure = 100;

StyleLayout drawLayout(LevelStyle style, RandomSource &random);

// Strews the style's hazards over floor cells outside `keepClear`, the more the higher `pressure`
// (0..MostPressure). In a maze it opens fewer of the dead ends the higher it is.
void strewHazards(LevelStyle style, int pressure, TLevel &level, const CellSet &keepClear, RandomSource &random);

} // namespace tarso::generator
