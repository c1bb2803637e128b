// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "levelstyle.h"

#include <optional>

namespace tarso::generator {

// The ratings a generated level may ask for, as the rating measures them.
inline constexpr int EasiestRating = 1;
inline constexpr int HardestRating = 10;

// The pressure of hazards (styledrawing.h) a style's first try at `rating` starts from; none for
// a rating the style cannot reach. Measured with the rating as it stands: when the rating's
// measure changes, this table is the one place to tune anew (bench_generate shows how far off
// the first tries land).
std::optional<int> startingPressure(LevelStyle style, int rating);

// How much the pressure moves after a try, per step of rating that the try missed by.
int pressurePerRating(LevelStyle style);

// The lowest and highest rating a style reaches.
int easiestRatingOf(LevelStyle style);
int hardestRatingOf(LevelStyle style);

} // namespace tarso::generator
