// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellpicture.h"

#include "boardgeometry.h"

namespace tarso::editor {

// Picks a cell's tile, worm piece before code; the worm test checks both ends with isInnerCell
// before reading the cells, so damaged fields simply fail it.
bool hasEditorWorm(const TLevel &level)
{
    const int head = level.HeadCell;
    return head != 0 && level.MidCell == head + 1 && level.TailCell == head + 2 && isInnerCell(head)
           && isInnerCell(head + 2) && level.cell(head) == WormCell && level.cell(head + 1) == WormCell
           && level.cell(head + 2) == WormCell;
}

Tile cellPicture(const TLevel &level, int n)
{
    // With the head at 50, cells 50 to 52 give pieces 0 to 2, while cell 49 gives -1.
    const int piece = n - level.HeadCell;
    if (hasEditorWorm(level) && piece >= 0 && piece < 3)
        return EditorWormTiles[std::size_t(piece)];
    return editorTileForCode(level.cell(n)).value_or(FloorTile);
}

std::optional<Tile> editorTileForCode(int code)
{
    // Tested before the cast, which would wrap 256 to 0.
    if (code < 0 || code > 255)
        return std::nullopt;
    return codeRow(quint8(code)).tile;
}

} // namespace tarso::editor
