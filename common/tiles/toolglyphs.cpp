// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolglyphs.h"

#include "tileresources.h"
#include "toolglyphfiles.h"

#include <algorithm>

namespace tarso {

// Finds the glyph's row in ToolGlyphTable and adds that row's files to one icon at scales 1 and 2.
// The search result is used directly, so each value of ToolGlyph needs a row in the table.
QIcon toolGlyphIcon(ToolGlyph glyph)
{
    ensureTileResources();
    const ToolGlyphFiles &files = *std::ranges::find(ToolGlyphTable, glyph, &ToolGlyphFiles::glyph);
    QIcon icon;
    const auto addLook = [&](GlyphLook look, QIcon::Mode mode) {
        for (const int scale : {1, 2}) {
            icon.addFile(QStringLiteral(":/tiles/") + files.fileName(look, scale),
                         QSize(ToolGlyphSize, ToolGlyphSize) * scale, mode);
        }
    };
    addLook(GlyphLook::Coloured, QIcon::Normal);
    if (files.hasGreyed)
        addLook(GlyphLook::Greyed, QIcon::Disabled);
    return icon;
}

} // namespace tarso
