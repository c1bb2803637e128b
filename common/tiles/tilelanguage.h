// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tarso {

// The language of the one tile that carries a word: the poison's GIFT is German for poison,
// which an English reader takes for a present, so English players get a strip of their own.
enum class TileLanguage { German, English };

// The committed Things strip of a language, without the "@2x" of the dense drawing and the
// ".png"; the German one keeps the plain name.
inline QString thingsPictureName(TileLanguage language)
{
    return language == TileLanguage::English ? QStringLiteral("things-en") : QStringLiteral("things");
}

} // namespace tarso
