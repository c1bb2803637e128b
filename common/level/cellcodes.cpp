// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellcodes.h"

#include <array>

namespace tarso {

namespace {

struct CodeTile {
    quint8 code;
    Tile tile;
};

constexpr std::array<CodeTile, 24> CodeTiles{{
    {Floor, FloorTile},
    {WallHorizontal, {Strip::Rahmen, 1}},
    {WallVertical, {Strip::Rahmen, 2}},
    {CornerTopLeft, {Strip::Rahmen, 3}},
    {CornerTopRight, {Strip::Rahmen, 4}},
    {CornerBottomLeft, {Strip::Rahmen, 5}},
    {CornerBottomRight, {Strip::Rahmen, 6}},
    {Block, {Strip::Rahmen, 7}},
    {ArrowRight, {Strip::Rahmen, 8}},
    {ArrowDown, {Strip::Rahmen, 9}},
    {ArrowLeft, {Strip::Rahmen, 10}},
    {ArrowUp, {Strip::Rahmen, 11}},
    {Apple, {Strip::Things, 1}},
    {Cherries, {Strip::Things, 2}},
    {AlarmClock, {Strip::Things, 3}},
    {Heart, {Strip::Things, 4}},
    {Poison, {Strip::Things, 5}},
    {Exit, {Strip::Things, 6}},
    {BlueDoor, {Strip::Things, 7}},
    {BlueKey, {Strip::Things, 8}},
    {OrangeDoor, {Strip::Things, 9}},
    {OrangeKey, {Strip::Things, 10}},
    {VioletDoor, {Strip::Things, 11}},
    {VioletKey, {Strip::Things, 12}},
}};

// The table by code, since every redraw of the board asks it for each of the 500 cells.
constexpr auto TilesByCode = [] {
    std::array<std::optional<Tile>, 256> tiles{};
    for (const CodeTile &entry : CodeTiles)
        tiles[entry.code] = entry.tile;
    return tiles;
}();

} // namespace

std::optional<Tile> tileForCode(int code)
{
    if (code < 0 || code >= int(TilesByCode.size()))
        return std::nullopt;
    return TilesByCode[std::size_t(code)];
}

bool isKnownCode(int code)
{
    return code == WormCell || tileForCode(code).has_value();
}

QRect tileSourceRect(int tileNumber, int tileSize)
{
    return {tileSize * (tileNumber - 1), 0, tileSize, tileSize};
}

} // namespace tarso
