// SPDX-License-Identifier: GPL-3.0-or-later

#include "cellpicture.h"

#include "boardgeometry.h"
#include "wormplacement.h"

namespace tarso::editor {

Tile cellPicture(const TLevel &level, int n)
{
    // The worm comes before the cell's code, as the code alone does not tell head, middle and tail
    // apart.
    if (hasEditorWorm(level)) {
        for (const EditorWormPiece &piece : editorWormPieces(level)) {
            if (piece.cell == n)
                return piece.tile;
        }
    }
    return editorTileForCode(level.cell(n)).value_or(FloorTile);
}

std::optional<Tile> editorTileForCode(int code)
{
    // Checked before the cast, which would wrap 256 round to 0.
    if (code < 0 || code > 255)
        return std::nullopt;
    return codeRow(quint8(code)).tile;
}

} // namespace tarso::editor
