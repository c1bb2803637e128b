// SPDX-License-Identifier: GPL-3.0-or-later

#include "generatorcalibration.h"

#include <algorithm>
#include <array>

namespace tarso::generator {

namespace {

constexpr int Unreachable = -1;

struct StyleCalibration {
    LevelStyle style;
    int pressurePerRating;
    // By rating 1..10.
    std::array<int, HardestRating> startingPressure;
};

constexpr std::array<StyleCalibration, 5> Calibration{{
    {LevelStyle::Rooms, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {LevelStyle::Maze, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {LevelStyle::ArrowLanes, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {LevelStyle::PoisonFields, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
    {LevelStyle::OpenGround, 10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
}};

const StyleCalibration &calibrationOf(LevelStyle style)
{
    return *std::find_if(Calibration.begin(), Calibration.end(),
                         [style](const StyleCalibration &row) { return row.style == style; });
}

} // namespace

std::optional<int> startingPressure(LevelStyle style, int rating)
{
    if (rating < EasiestRating || rating > HardestRating)
        return std::nullopt;
    const int pressure = calibrationOf(style).startingPressure[std::size_t(rating - EasiestRating)];
    return pressure == Unreachable ? std::nullopt : std::optional<int>(pressure);
}

int pressurePerRating(LevelStyle style)
{
    return calibrationOf(style).pressurePerRating;
}

int easiestRatingOf(LevelStyle style)
{
    for (int rating = EasiestRating; rating <= HardestRating; ++rating)
        if (startingPressure(style, rating))
            return rating;
    return HardestRating;
}

int hardestRatingOf(LevelStyle style)
{
    for (int rating = HardestRating; rating >= EasiestRating; --rating)
        if (startingPressure(style, rating))
            return rating;
    return EasiestRating;
}

} // namespace tarso::generator
