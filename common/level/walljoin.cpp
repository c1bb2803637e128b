// SPDX-License-Identifier: GPL-3.0-or-later

#include "walljoin.h"

#include "boardgeometry.h"
#include "cellcodes.h"

#include <array>

namespace tarso {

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

// A piece depends only on which cells hold walls, not on their pieces, so the cells may be
// joined in any order.
void joinInnerWalls(TLevel &level)
{
    for (int n = 1; n <= CellCount; ++n)
        if (isInnerCell(n) && isJoiningWall(level.cell(n)))
            level.cell(n) = joinedWallPiece(level, n);
}

} // namespace tarso
