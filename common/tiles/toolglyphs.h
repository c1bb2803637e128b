// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace tarso {

enum class ToolGlyph {
    NewLevel,
    EditLevel,
    LevelBack,
    EraseLevel,
    SaveLevel,
    Undo,
    Redo,
    TestLevel,
    ProveLevel,
    Info,
    Hilfe,
    Beenden,
};

// The tool bar picture with its 2x version; for the glyphs drawn with a greyed state that
// picture is the icon's disabled look, the others get the style's own.
QIcon toolGlyphIcon(ToolGlyph glyph);

} // namespace tarso
