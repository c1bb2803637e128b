// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "toolglyphs.h"

#include <QString>

#include <array>

namespace tarso {

inline constexpr int ToolGlyphSize = 16; // the side of a glyph at scale 1, in pixels

enum class GlyphLook { Coloured, Greyed };

// The committed files of one tool bar glyph: glyph-NAME.png and glyph-NAME@2x.png, and for a
// glyph drawn with a greyed state also glyph-NAME-grey.png and glyph-NAME-grey@2x.png.
struct ToolGlyphFiles {
    ToolGlyph glyph;
    const char *name;
    bool hasGreyed;

    QString fileName(GlyphLook look, int scale) const
    {
        return QStringLiteral("glyph-%1%2%3.png")
            .arg(QLatin1String(name), look == GlyphLook::Greyed ? QStringLiteral("-grey") : QString(),
                 scale == 2 ? QStringLiteral("@2x") : QString());
    }
};

// The one list of the glyphs: tilegen writes their files by it and toolGlyphIcon() reads them
// by it, so what is drawn and what is shown cannot part.
inline constexpr std::array<ToolGlyphFiles, 12> ToolGlyphTable{{
    {ToolGlyph::NewLevel, "newlevel", false},
    {ToolGlyph::EditLevel, "editlevel", false},
    {ToolGlyph::LevelBack, "levelback", true},
    {ToolGlyph::EraseLevel, "eraselevel", true},
    {ToolGlyph::SaveLevel, "savelevel", false},
    {ToolGlyph::Undo, "undo", true},
    {ToolGlyph::Redo, "redo", true},
    {ToolGlyph::TestLevel, "testlevel", true},
    {ToolGlyph::ProveLevel, "provelevel", true},
    {ToolGlyph::Info, "info", false},
    {ToolGlyph::Hilfe, "hilfe", true},
    {ToolGlyph::Beenden, "beenden", true},
}};

} // namespace tarso
