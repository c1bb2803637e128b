// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace tarso::platform {

// The font families the forms are laid out for, each with the fallbacks a Linux desktop has.
enum class FontFace { MsSansSerif, MsSerif, TimesNewRoman };

// Sizes are character heights in pixels, as the layouts give them.
QFont uiFont(FontFace face, int pixelSize, bool bold = false);

} // namespace tarso::platform
