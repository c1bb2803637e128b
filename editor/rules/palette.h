// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "cellpicture.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

namespace tarso::editor {

// The two palettes beside the board. Entry k of either is the tile square at y = 25 k; the
// five pixels below it belong to it when clicked.
inline constexpr int PaletteEntryPitch = 25;
// Room for sixteen entries in each palette's picture.
inline constexpr int PaletteRoom = 16;

// The selection that places the worm instead of a code.
inline constexpr quint8 WormSelection = 12;
// Entry k of Auswahl1 selects k + 1, entry k of Auswahl2 selects k + 30.
inline constexpr quint8 FirstAuswahl1Selection = 1;
inline constexpr quint8 FirstAuswahl2Selection = 30;

// The code a selection writes into a cell, as the code table's rows name their selections;
// none for the worm.
constexpr std::optional<quint8> codeForSelection(quint8 selectedCode)
{
    for (const CellCodeRow &row : CellCodeTable) {
        if (row.selectedCode == selectedCode)
            return row.code;
    }
    return std::nullopt;
}

struct PaletteEntry {
    quint8 selectedCode;
    Tile picture;
};

namespace detail {

// The entries of a palette run from its first selection to the last selection of the code
// table below `end`; the worm's entry shows the head of the editor's worm.
constexpr std::size_t paletteSize(quint8 first, quint8 end)
{
    std::size_t size = 0;
    for (const CellCodeRow &row : CellCodeTable) {
        if (row.selectedCode && *row.selectedCode >= first && *row.selectedCode < end)
            size = std::max<std::size_t>(size, *row.selectedCode - first + 1);
    }
    return size;
}

template <std::size_t Size>
constexpr std::array<PaletteEntry, Size> paletteEntries(quint8 first)
{
    std::array<PaletteEntry, Size> entries{};
    for (std::size_t k = 0; k < Size; ++k) {
        const quint8 selected = quint8(first + k);
        const auto code = codeForSelection(selected);
        entries[k] = {selected, code ? codeRow(*code).tile.value_or(FloorTile) : EditorWormTiles.front()};
    }
    return entries;
}

// Every entry places a code of the table, but for the worm's.
constexpr bool entriesPlaceCodes(quint8 first, std::size_t size)
{
    for (std::size_t k = 0; k < size; ++k) {
        const quint8 selected = quint8(first + k);
        if (selected != WormSelection && !codeForSelection(selected))
            return false;
    }
    return true;
}

inline constexpr std::size_t Auswahl1Size = paletteSize(FirstAuswahl1Selection, FirstAuswahl2Selection);
inline constexpr std::size_t Auswahl2Size = paletteSize(FirstAuswahl2Selection, 255);
static_assert(Auswahl1Size <= PaletteRoom && Auswahl2Size <= PaletteRoom, "a palette has no room left");
static_assert(Auswahl1Size > WormSelection - FirstAuswahl1Selection, "the worm's entry lies outside Auswahl1");
static_assert(entriesPlaceCodes(FirstAuswahl1Selection, Auswahl1Size)
                  && entriesPlaceCodes(FirstAuswahl2Selection, Auswahl2Size),
              "a palette entry places no code");

} // namespace detail

// Auswahl1: the walls, the block and the arrows, the worm, then clock, heart, poison and exit.
inline constexpr auto Auswahl1Entries = detail::paletteEntries<detail::Auswahl1Size>(FirstAuswahl1Selection);
// Auswahl2: the three doors, each with its key. Below its last entry it is inert.
inline constexpr auto Auswahl2Entries = detail::paletteEntries<detail::Auswahl2Size>(FirstAuswahl2Selection);

} // namespace tarso::editor
