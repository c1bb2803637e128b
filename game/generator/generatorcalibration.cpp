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
// not reach 10: hazards dense enough for it shut off a key or the exit too often. Arrow lanes do
// not make 1 from every seed: their lanes alone rate 2 for the greedy player, within one of 1
// but not of every seed's first tries, so 1 is not offered there.
constexpr std::array<StyleCalibration, 5> Calibration{{
    {LevelStyle::Rooms, 5, {0, 5, 13, 18, 42, 51, 79, 92, 98, Unreachable}},
    {LevelStyle::Maze, 5, {0, 2, 3, 14, 22, 37, 57, 77, 86, 98}},
    {LevelStyle::ArrowLanes, 5, {Unreachable, 2, 9, 8, 47, 69, 87, 89, 96, 99}},
    {LevelStyle::PoisonFields, 5, {0, 8, 12, 25, 38, 41, 55, 78, 93, 98}},
    {LevelStyle::OpenGround, 5, {0, 4, 11, 27, 43, 50, 62, 79, 93, 98}},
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
