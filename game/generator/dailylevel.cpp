// SPDX-License-Identifier: GPL-3.0-or-later

#include "dailylevel.h"

#include <array>

namespace tarso::generator {

namespace {

// By QDate::dayOfWeek(), Monday 1 to Sunday 7.
constexpr std::array<int, 7> RatingOfWeekday{2, 3, 4, 5, 6, 7, 8};

// A day's further seeds lie this far above its first, beyond every Julian day a calendar shows.
constexpr quint64 SeedStride = quint64(1) << 32;

} // namespace

GenerationRequest dailyRequest(QDate day)
{
    const qint64 julian = day.toJulianDay();
    GenerationRequest request;
    request.seed = quint64(julian);
    request.rating = RatingOfWeekday[std::size_t(day.dayOfWeek() - 1)];
    const auto &styles = styleNames();
    const auto &symmetries = symmetryNames();
    request.style = styles[qsizetype(julian % styles.size())].style;
    request.symmetry = symmetries[qsizetype(julian % symmetries.size())].symmetry;
    return request;
}

GenerationResult generateDailyLevel(QDate day, std::stop_token stop)
{
    GenerationRequest request = dailyRequest(day);
    GenerationResult result;
    for (int k = 0; k < DailySeedTries && !stop.stop_requested(); ++k) {
        result = generateLevel(request, stop);
        if (result.level)
            break;
        request.seed += SeedStride;
    }
    return result;
}

} // namespace tarso::generator
