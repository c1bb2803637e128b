// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardgeometry.h"

#include <QRect>
#include <QtGlobal>

#include <array>
#include <cstddef>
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

// The three strips every picture on the board is composed of.
enum class Strip { Rahmen, Things, Wurm };

struct Tile {
    Strip strip;
    int number; // counted from 1, left to right

    bool operator==(const Tile &) const = default;
};

// A tile on a cell, as a preview shows it over the board.
struct CellTile {
    int cell;
    Tile tile;

    bool operator==(const CellTile &) const = default;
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

// What the worm does when its head steps onto a cell.
enum class WormDoes : quint8 {
    Move,       // moves on
    MoveAlong,  // moves on while heading along the cell's arrow, dies entering against it
    Eat,        // eats what lies there and grows by one segment
    HitWall,    // dies as against a wall
    TakePoison, // dies of poison
    BiteItself, // dies on its own body
    Wait,       // stays in front of the cell while the clock runs
};

// One row of the code table: everything a cell code means to the two programs.
struct CellCodeRow {
    quint8 code = Floor;
    // The picture of the code on the board and in the palettes; none for the worm, which is
    // drawn piece by piece from the Wurm strip.
    std::optional<Tile> tile = std::nullopt;
    // Not a code levels are made of: the level check calls it unknown, the game shows floor on
    // it and the text format has no symbol for it. Yet 26..29 lie within the ranges of items, so
    // the worm eats them and the editor shows them with the tile their range gives.
    bool stray = false;
    char symbol = 0; // in the text level format; 0 for none
    WormDoes worm = WormDoes::Wait;
    int along = 0; // the heading an arrow lets the worm in with
    // What eating it gives: points, seconds on the level clock, lives, the level's end at once,
    // the doors it opens, and a new one of its kind placed elsewhere.
    int points = 0;
    int seconds = 0;
    int lives = 0;
    bool endsLevel = false;
    std::optional<quint8> opens = std::nullopt;
    bool renewed = false;
    // The editor's SelectedCode whose palette entry places it; none where no entry does.
    std::optional<quint8> selectedCode = std::nullopt;
};

constexpr Tile rahmenTile(int number)
{
    return {Strip::Rahmen, number};
}
constexpr Tile thingsTile(int number)
{
    return {Strip::Things, number};
}

// The code table. A new cell code is a row here (and its test): the tiles, the text symbol, the
// worm step, the level check and the editor's palettes all read it.
inline constexpr std::array<CellCodeRow, 29> CellCodeTable{{
    {.code = Floor, .tile = FloorTile, .symbol = '.', .worm = WormDoes::Move},
    {.code = WallHorizontal, .tile = rahmenTile(1), .symbol = '-', .worm = WormDoes::HitWall, .selectedCode = 1},
    {.code = WallVertical, .tile = rahmenTile(2), .symbol = '|', .worm = WormDoes::HitWall, .selectedCode = 2},
    {.code = CornerTopLeft, .tile = rahmenTile(3), .symbol = '/', .worm = WormDoes::HitWall, .selectedCode = 3},
    {.code = CornerTopRight, .tile = rahmenTile(4), .symbol = '\\', .worm = WormDoes::HitWall, .selectedCode = 4},
    {.code = CornerBottomLeft, .tile = rahmenTile(5), .symbol = 'L', .worm = WormDoes::HitWall, .selectedCode = 5},
    {.code = CornerBottomRight, .tile = rahmenTile(6), .symbol = 'J', .worm = WormDoes::HitWall, .selectedCode = 6},
    {.code = Block, .tile = rahmenTile(7), .symbol = '@', .worm = WormDoes::HitWall, .selectedCode = 7},
    {.code = ArrowRight, .tile = rahmenTile(8), .symbol = '>', .worm = WormDoes::MoveAlong, .along = StepRight, .selectedCode = 8},
    {.code = ArrowDown, .tile = rahmenTile(9), .symbol = 'v', .worm = WormDoes::MoveAlong, .along = StepDown, .selectedCode = 9},
    {.code = ArrowLeft, .tile = rahmenTile(10), .symbol = '<', .worm = WormDoes::MoveAlong, .along = StepLeft, .selectedCode = 10},
    {.code = ArrowUp, .tile = rahmenTile(11), .symbol = '^', .worm = WormDoes::MoveAlong, .along = StepUp, .selectedCode = 11},
    {.code = Apple, .tile = thingsTile(1), .symbol = 'a', .worm = WormDoes::Eat, .points = 50, .renewed = true},
    {.code = Cherries, .tile = thingsTile(2), .symbol = 'c', .worm = WormDoes::Eat, .points = 25, .renewed = true},
    {.code = AlarmClock, .tile = thingsTile(3), .symbol = 't', .worm = WormDoes::Eat, .seconds = 15, .selectedCode = 13},
    {.code = Heart, .tile = thingsTile(4), .symbol = 'h', .worm = WormDoes::Eat, .points = 100, .lives = 1, .selectedCode = 14},
    {.code = Poison, .tile = thingsTile(5), .symbol = 'x', .worm = WormDoes::TakePoison, .selectedCode = 15},
    {.code = Exit, .tile = thingsTile(6), .symbol = 'e', .worm = WormDoes::Eat, .points = 1000, .endsLevel = true, .selectedCode = 16},
    {.code = 26, .tile = thingsTile(7), .stray = true, .worm = WormDoes::Eat},
    {.code = 27, .tile = thingsTile(8), .stray = true, .worm = WormDoes::Eat},
    {.code = 28, .tile = thingsTile(9), .stray = true, .worm = WormDoes::Eat},
    {.code = 29, .tile = thingsTile(10), .stray = true, .worm = WormDoes::Eat},
    {.code = BlueDoor, .tile = thingsTile(7), .symbol = 'B', .worm = WormDoes::HitWall, .selectedCode = 30},
    {.code = BlueKey, .tile = thingsTile(8), .symbol = 'b', .worm = WormDoes::Eat, .points = 100, .opens = BlueDoor, .selectedCode = 31},
    {.code = OrangeDoor, .tile = thingsTile(9), .symbol = 'O', .worm = WormDoes::HitWall, .selectedCode = 32},
    {.code = OrangeKey, .tile = thingsTile(10), .symbol = 'o', .worm = WormDoes::Eat, .points = 100, .opens = OrangeDoor, .selectedCode = 33},
    {.code = VioletDoor, .tile = thingsTile(11), .symbol = 'P', .worm = WormDoes::HitWall, .selectedCode = 34},
    {.code = VioletKey, .tile = thingsTile(12), .symbol = 'p', .worm = WormDoes::Eat, .points = 100, .opens = VioletDoor, .selectedCode = 35},
    {.code = WormCell, .symbol = 'w', .worm = WormDoes::BiteItself},
}};

namespace detail {

// The table by code, since every redraw of the board asks it for each of the 500 cells. A code
// without a row means nothing: no picture, no symbol, and the worm waits in front of it.
inline constexpr auto CellCodeRows = [] {
    std::array<CellCodeRow, 256> rows{};
    for (std::size_t code = 0; code < rows.size(); ++code)
        rows[code] = {.code = quint8(code), .stray = true};
    for (const CellCodeRow &row : CellCodeTable)
        rows[row.code] = row;
    return rows;
}();

} // namespace detail

// The row of a code, of the table or, for a code without one, a row that means nothing.
constexpr const CellCodeRow &codeRow(quint8 code)
{
    return detail::CellCodeRows[code];
}

// A key's door: what its row opens.
constexpr bool isKeyCode(int code)
{
    return code >= 0 && code <= 255 && codeRow(quint8(code)).opens.has_value();
}
constexpr quint8 doorOpenedBy(quint8 key)
{
    return codeRow(key).opens.value_or(Floor);
}
constexpr bool isDoorCode(int code)
{
    for (const CellCodeRow &row : CellCodeTable) {
        if (row.opens == code)
            return true;
    }
    return false;
}

// The doors, counted from 0 in the order of the keys that open them: a search that keeps the
// doors opened so far gives each a bit.
inline constexpr int DoorCount = [] {
    int doors = 0;
    for (const CellCodeRow &row : CellCodeTable)
        doors += row.opens.has_value() ? 1 : 0;
    return doors;
}();
constexpr int doorIndex(quint8 door)
{
    int index = 0;
    for (const CellCodeRow &row : CellCodeTable) {
        if (row.opens == door)
            return index;
        index += row.opens.has_value() ? 1 : 0;
    }
    return -1;
}

// Walls, corners and the block: the codes that keep the worm on the board when they close the
// border, since nothing ever opens them.
constexpr bool isWallCode(int code)
{
    return code >= 0 && code <= 255 && codeRow(quint8(code)).worm == WormDoes::HitWall && !isDoorCode(code);
}
constexpr bool isArrowCode(int code)
{
    return code >= 0 && code <= 255 && codeRow(quint8(code)).worm == WormDoes::MoveAlong;
}

// The tile that shows a cell code in the game; none for the worm (drawn piece by piece from the
// Wurm strip) and for stray codes and codes that mean nothing.
std::optional<Tile> tileForCode(int code);

// A code levels are made of: a row of the table that is not stray, the worm's among them.
bool isKnownCode(int code);

// The tile's source rectangle within its strip, at the given tile size in pixels.
QRect tileSourceRect(int tileNumber, int tileSize);

} // namespace tarso
