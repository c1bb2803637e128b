// SPDX-License-Identifier: GPL-3.0-or-later

#include "walljoin.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "paintrule.h"

#include <array>

namespace tarso::editor {

namespace {

// The neighbours by bit: up 1, right 2, down 4, left 8.
constexpr std::array<int, 4> NeighbourSteps{StepUp, StepRight, StepDown, StepLeft};

// The piece by the wall neighbours' bits.
constexpr std::array<quint8, 16> PieceByNeighbours{
    Block,             // none
    WallVertical,      // up
    WallHorizontal,    // right
    CornerBottomLeft,  // up, right
    WallVertical,      // down
    WallVertical,      // up, down
    CornerTopLeft,     // right, down
    WallVertical,      // up, right, down
    WallHorizontal,    // left
    CornerBottomRight, // up, left
    WallHorizontal,    // right, left
    WallHorizontal,    // up, right, left
    CornerTopRight,    // down, left
    WallVertical,      // up, down, left
    WallHorizontal,    // right, down, left
    WallHorizontal,    // all four
};

void join(TLevel &level, int n)
{
    if (mayPaint(level, n) && isJoiningWall(level.cell(n)))
        level.cell(n) = joinedWallPiece(level, n);
}

} // namespace

bool isJoiningWall(quint8 code)
{
    return code >= WallHorizontal && code <= Block;
}

quint8 joinedWallPiece(const TLevel &level, int n)
{
    int neighbours = 0;
    for (std::size_t bit = 0; bit < NeighbourSteps.size(); ++bit) {
        const int beside = n + NeighbourSteps[bit];
        if (isCell(beside) && isJoiningWall(level.cell(beside)))
            neighbours |= 1 << bit;
    }
    return PieceByNeighbours[std::size_t(neighbours)];
}

// Which piece a neighbour takes depends only on which cells hold walls, not on their pieces, so
// joining cell by cell as the brush goes gives what joining the whole stroke at once would.
bool brushWalls(TLevel &level, const QList<int> &cells, bool clear)
{
    const TLevel before = level;
    for (const int n : cells) {
        if (!mayPaint(level, n))
            continue;
        level.cell(n) = clear ? quint8(Floor) : quint8(Block);
        join(level, n);
        for (const int step : NeighbourSteps)
            join(level, n + step);
    }
    return level != before;
}

} // namespace tarso::editor
