// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"

#include <algorithm>

namespace tarso {

namespace {

constexpr bool codesAreUnique()
{
    for (std::size_t i = 0; i < CellCodeTable.size(); ++i) {
        for (std::size_t j = i + 1; j < CellCodeTable.size(); ++j) {
            if (CellCodeTable[i].code == CellCodeTable[j].code)
                return false;
        }
    }
    return true;
}

// A key opens doors, which stop the worm like walls until they open.
constexpr bool keysOpenDoors()
{
    return std::all_of(CellCodeTable.begin(), CellCodeTable.end(), [](const CellCodeRow &row) {
        return !row.opens || codeRow(*row.opens).worm == WormDoes::HitWall;
    });
}

// A code of the level format has a symbol in it; a stray code has none, so that the text
// writes it as a `code` line.
constexpr bool symbolsMarkKnownCodes()
{
    return std::all_of(CellCodeTable.begin(), CellCodeTable.end(),
                       [](const CellCodeRow &row) { return (row.symbol != 0) == !row.stray; });
}

static_assert(codesAreUnique(), "a code has two rows");
static_assert(keysOpenDoors(), "a key opens a code that is no door");
static_assert(symbolsMarkKnownCodes(), "a code of the level format lacks its symbol");

} // namespace

std::optional<Tile> tileForCode(int code)
{
    if (code < 0 || code > 255)
        return std::nullopt;
    const CellCodeRow &row = codeRow(quint8(code));
    return row.stray ? std::nullopt : row.tile;
}

bool isKnownCode(int code)
{
    return code >= 0 && code <= 255 && !codeRow(quint8(code)).stray;
}

QRect tileSourceRect(int tileNumber, int tileSize)
{
    return {tileSize * (tileNumber - 1), 0, tileSize, tileSize};
}

} // namespace tarso
