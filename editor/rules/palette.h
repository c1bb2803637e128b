// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"

#include <QtGlobal>

#include <array>
#include <optional>

namespace tarso::editor {

// The two palettes beside the board. Entry k of either is the tile square at y = 25 k; the
// five pixels below it belong to it when clicked.
inline constexpr int PaletteEntryPitch = 25;

struct PaletteEntry {
    quint8 selectedCode;
    Tile picture;
};

// Auswahl1: the walls, the block and the arrows, the worm, then clock, heart, poison and exit.
inline constexpr std::array<PaletteEntry, 16> Auswahl1Entries{{
    {1, {Strip::Rahmen, 1}},
    {2, {Strip::Rahmen, 2}},
    {3, {Strip::Rahmen, 3}},
    {4, {Strip::Rahmen, 4}},
    {5, {Strip::Rahmen, 5}},
    {6, {Strip::Rahmen, 6}},
    {7, {Strip::Rahmen, 7}},
    {8, {Strip::Rahmen, 8}},
    {9, {Strip::Rahmen, 9}},
    {10, {Strip::Rahmen, 10}},
    {11, {Strip::Rahmen, 11}},
    {12, {Strip::Wurm, 4}},
    {13, {Strip::Things, 3}},
    {14, {Strip::Things, 4}},
    {15, {Strip::Things, 5}},
    {16, {Strip::Things, 6}},
}};

// Auswahl2: the three doors, each with its key. Below its sixth entry it is inert.
inline constexpr std::array<PaletteEntry, 6> Auswahl2Entries{{
    {30, {Strip::Things, 7}},
    {31, {Strip::Things, 8}},
    {32, {Strip::Things, 9}},
    {33, {Strip::Things, 10}},
    {34, {Strip::Things, 11}},
    {35, {Strip::Things, 12}},
}};

// The selection that places the worm instead of a code.
inline constexpr quint8 WormSelection = 12;

// The code a selection writes into a cell: the walls and arrows and the doors and keys as they
// are, clock to exit nine above their entry; none for the worm.
std::optional<quint8> codeForSelection(quint8 selectedCode);

} // namespace tarso::editor
