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

// Measured by `bench_generate 12 --calibrate`: the mean pressure that made each rating. Rooms do
// not reach 10: hazards dense enough for it shut off a key or the exit too often.
constexpr std::array<StyleCalibration, 5> Calibration{{
    {LevelStyle::Rooms, 5, {0, 10, 15, 20, 45, 50, 75, 80, 90, Unreachable}},
    {LevelStyle::Maze, 5, {0, 5, 5, 15, 25, 40, 55, 70, 85, 95}},
    {LevelStyle::ArrowLanes, 5, {0, 5, 10, 15, 45, 60, 80, 80, 90, 95}},
    {LevelStyle::PoisonFields, 5, {0, 10, 15, 30, 40, 45, 55, 75, 90, 95}},
    {LevelStyle::OpenGround, 5, {0, 5, 15, 30, 45, 50, 60, 75, 90, 95}},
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
