// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QtGlobal>

#include <optional>

namespace tarso {

// What a board cell holds: one byte per cell in the level record and in the game's board.
enum CellCode : quint8 {
    Floor = 0,
    WallHorizontal = 1,
    WallVertical = 2,
    CornerTopLeft = 3,
    CornerTopRight = 4,
    CornerBottomLeft = 5,
    CornerBottomRight = 6,
    Block = 7,
    ArrowRight = 8,
    ArrowDown = 9,
    ArrowLeft = 10,
    ArrowUp = 11,
    Apple = 20,
    Cherries = 21,
    AlarmClock = 22,
    Heart = 23,
    Poison = 24,
    Exit = 25,
    BlueDoor = 30,
    BlueKey = 31,
    OrangeDoor = 32,
    OrangeKey = 33,
    VioletDoor = 34,
    VioletKey = 35,
    WormCell = 100,
};

// Walls, corners and the block: the codes that keep the worm on the board when they close the
// border, since nothing ever opens them.
constexpr bool isWallCode(int code)
{
    return code >= WallHorizontal && code <= Block;
}
constexpr bool isArrowCode(int code)
{
    return code >= ArrowRight && code <= ArrowUp;
}

// Doors come in three colours, each with its key, whose code lies just above the door's.
constexpr bool isDoorCode(int code)
{
    return code == BlueDoor || code == OrangeDoor || code == VioletDoor;
}
constexpr bool isKeyCode(int code)
{
    return code == BlueKey || code == OrangeKey || code == VioletKey;
}
constexpr quint8 doorOpenedBy(quint8 key)
{
    return quint8(key - 1);
}

// The three strips every picture on the board is composed of.
enum class Strip { Rahmen, Things, Wurm };

struct Tile {
    Strip strip;
    int number; // counted from 1, left to right

    bool operator==(const Tile &) const = default;
};

inline constexpr int RahmenTileCount = 12;
inline constexpr int ThingsTileCount = 12;
inline constexpr int WurmTileCount = 16;
inline constexpr int FloorTileNumber = 12;
inline constexpr Tile FloorTile{Strip::Rahmen, FloorTileNumber};

constexpr int tileCount(Strip strip)
{
    switch (strip) {
    case Strip::Rahmen: return RahmenTileCount;
    case Strip::Things: return ThingsTileCount;
    case Strip::Wurm: break;
    }
    return WurmTileCount;
}

// Whether a strip holds the tile: its number counts from 1 up to the strip's tile count.
constexpr bool isStripTile(Tile tile)
{
    return tile.number >= 1 && tile.number <= tileCount(tile.strip);
}

// The tile that shows a cell code; none for the worm (drawn piece by piece from the Wurm strip)
// and for codes that mean nothing.
std::optional<Tile> tileForCode(int code);

// A code with a meaning on the board: one of the table's codes or the worm.
bool isKnownCode(int code);

// The tile's source rectangle within its strip, at the given tile size in pixels.
QRect tileSourceRect(int tileNumber, int tileSize);

} // namespace tarso
