// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

namespace tarso {

// The language of the one tile that carries a word: the poison's GIFT is German for poison,
// which an English reader takes for a present, so English players get a strip of their own.
enum class TileLanguage { German, English };

// Whether the keys and doors carry a mark of their colour's own shape (a circle for blue, a
// triangle for orange, a square for violet), for players who cannot tell the colours apart.
// Without them the tiles are the ones the game always had.
enum class TileMarks { None, Shapes };

// Where a key's and a door's mark lie in their tile, in units of the 20-unit tile: a key's
// below the ring, left of the shaft, a door's on the middle of its face.
inline constexpr QRect KeyMarkArea{1, 11, 8, 8};
inline constexpr QRect DoorMarkArea{5, 5, 10, 10};

// The committed Things strip of a language and marks, without the "@2x" of the dense drawing
// and the ".png"; the German one without marks keeps the plain name. One picture for each
// pair rather than marks laid on at load time: the strip is loaded as it was drawn, and the
// test that keeps the pictures fresh covers every one.
inline QString thingsPictureName(TileLanguage language, TileMarks marks = TileMarks::None)
{
    QString name = language == TileLanguage::English ? QStringLiteral("things-en") : QStringLiteral("things");
    if (marks == TileMarks::Shapes)
        name += QStringLiteral("-marked");
    return name;
}

} // namespace tarso
