// SPDX-License-Identifier: GPL-3.0-or-later

#include "levelrating.h"

#include "gameclock.h"
#include "simulatedplayer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace tarso::difficulty {

namespace {

// Rates how hard a level is by letting two kinds of simulated player try it. rateLevel runs both
// over the same seeds, gathers how far each try came, and passes the two resulting shares to
// ratingFrom; ratingLine formats the finished record. Nothing is kept between calls.
constexpr int EasiestRating = 1;
constexpr int HardestRating = 10;

// The mean of `values`, none of which may be missing.
double mean(const std::vector<double> &values)
{
    // The 0.0 makes the sum a double; an int 0 would cut off each fraction. An empty list would
    // divide by zero, which rateLevel prevents by refusing a seed count below 1.
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

} // namespace

int levelTicks()
{
    return game::LevelSeconds * game::TicksPerSecond;
}

int ratingFrom(double completedShare, double reachedShare)
{
    const double difficulty = 1 - (std::clamp(completedShare, 0.0, 1.0) + std::clamp(reachedShare, 0.0, 1.0)) / 2;
    // Shares of 0.5 and 0.7 give difficulty 0.4; 9 * 0.4 = 3.6 rounds to 4, so the rating is 5.
    const int rating = EasiestRating + int(std::lround((HardestRating - EasiestRating) * difficulty));
    return std::clamp(rating, EasiestRating, HardestRating);
}

std::optional<LevelRating> rateLevel(std::span<const TLevel> records, int level, RatingSeeds seeds,
                                     std::stop_token stop)
{
    // Record 0 is the title picture, which the game never plays.
    if (level < 1 || level >= int(std::min(records.size(), std::size_t(LevelCapacity))) || seeds.count < 1)
        return std::nullopt;
    LevelRating rating;
    rating.tries = seeds.count;
    std::vector<double> reached;
    std::vector<int> stepsOfDeaths;
    for (const PlayerKind kind : {PlayerKind::Cautious, PlayerKind::Greedy}) {
        const SimulatedPlayer player(kind);
        for (int k = 0; k < seeds.count; ++k) {
            const TryResult result = player.play(records, level, seeds.first + quint32(k), stop);
            // Checked before the result is used, because a stopped try's result means nothing.
            if (stop.stop_requested())
                return std::nullopt;
            if (result.completed) {
                ++(kind == PlayerKind::Cautious ? rating.cautiousCompleted : rating.greedyCompleted);
                reached.push_back(1);
            } else {
                stepsOfDeaths.push_back(result.steps);
                // With 240 ticks to a level, a death after 180 counts 0.75. Alarm clocks can
                // stretch a try beyond 240, hence the cap.
                reached.push_back(std::min(1.0, double(result.steps) / levelTicks()));
            }
        }
    }
    if (!stepsOfDeaths.empty()) {
        std::sort(stepsOfDeaths.begin(), stepsOfDeaths.end());
        // Four deaths pick index 1 and five pick index 2.
        rating.medianStepsOfDeaths = stepsOfDeaths[(stepsOfDeaths.size() - 1) / 2];
    }
    const double completed = double(rating.cautiousCompleted + rating.greedyCompleted) / (2 * seeds.count);
    rating.rating = ratingFrom(completed, mean(reached));
    return rating;
}

QString ratingLine(int level, const LevelRating &rating)
{
    // %4 stands twice, and the single arg(rating.tries) fills both places.
    return QStringLiteral("level %1 rating %2 cautious %3/%4 greedy %5/%4 median-steps %6")
        .arg(level)
        .arg(rating.rating)
        .arg(rating.cautiousCompleted)
        .arg(rating.tries)
        .arg(rating.greedyCompleted)
        .arg(rating.medianStepsOfDeaths ? QString::number(*rating.medianStepsOfDeaths) : QStringLiteral("-"));
}

} // namespace tarso::difficulty
