// SPDX-License-Identifier: GPL-3.0-or-later

#include "wallbrush.h"

#include "boardgeometry.h"
#include "cellcodes.h"
#include "paintrule.h"
#include "walljoin.h"

namespace tarso::editor {

namespace {

void join(TLevel &level, int n)
{
    if (mayPaint(level, n) && isJoiningWall(level.cell(n)))
        level.cell(n) = joinedWallPiece(level, n);
}

} // namespace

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
        for (const int step : Steps)
            join(level, n + step);
    }
    return level != before;
}

} // namespace tarso::editor
