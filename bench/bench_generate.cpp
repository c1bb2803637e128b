// SPDX-License-Identifier: GPL-3.0-or-later

// The level generator for every style and rating it offers, over seeds 1..N (20 unless given):
// how many levels it made, the time a level takes on one thread (mean and slowest), and the
// share of tries it turned down. A level that takes more than a few seconds fails the run.
// With --calibrate it shows instead, per style and rating, the mean pressure of hazards of the
// tries that made a level: the figures for generatorcalibration.cpp's table.
// Run: build/bin/bench_generate [SEEDS] [--calibrate]

#include "generatorcalibration.h"
#include "levelgenerator.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTextStream>


using namespace tarso;
using namespace tarso::generator;

namespace {

// The most one level may take: an author waits for it in the editor.
constexpr qint64 MostMilliseconds = 3000;

QString milliseconds(qint64 microseconds)
{
    return QStringLiteral("%1.%2 ms").arg(microseconds / 1000).arg(microseconds % 1000 / 100);
}

GenerationRequest requestFor(LevelStyle style, int rating, int seed)
{
    GenerationRequest request;
    request.rating = rating;
    request.seed = quint64(seed);
    request.style = style;
    return request;
}

// Per style, by rating: the mean pressure of the tries that made a level, and how many made one.
void calibrate(QTextStream &out, int seeds)
{
    for (const StyleName &style : styleNames()) {
        out << style.name << ':';
        for (int rating = EasiestRating; rating <= HardestRating; ++rating) {
            int pressures = 0;
            int made = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                const GenerationResult result = generateLevel(requestFor(style.style, rating, seed));
                if (result.level) {
                    pressures += result.history.back().pressure;
                    ++made;
                }
            }
            out << ' ' << rating << '=' << (made ? pressures / made : -1) << '/' << made;
        }
        out << Qt::endl;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QStringList arguments = application.arguments().mid(1);
    const bool calibration = arguments.removeAll(QStringLiteral("--calibrate")) > 0;
    const int seeds = arguments.isEmpty() ? 20 : std::max(1, arguments.first().toInt());
    if (calibration) {
        calibrate(out, seeds);
        return 0;
    }
    qint64 slowest = 0;
    for (const StyleName &style : styleNames()) {
        for (int rating = easiestRatingOf(style.style); rating <= hardestRatingOf(style.style); ++rating) {
            int made = 0;
            int tries = 0;
            int rejected = 0;
            qint64 total = 0;
            qint64 slowestHere = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                QElapsedTimer timer;
                timer.start();
                const GenerationResult result = generateLevel(requestFor(style.style, rating, seed));
                const qint64 elapsed = timer.nsecsElapsed() / 1000;
                made += result.level ? 1 : 0;
                tries += result.tries;
                rejected += result.rejected;
                total += elapsed;
                slowestHere = std::max(slowestHere, elapsed);
            }
            out << style.name << " rating " << rating << ": " << made << '/' << seeds << " made, mean "
                << milliseconds(total / seeds) << ", slowest " << milliseconds(slowestHere) << ", rejected "
                << rejected << '/' << tries << " tries (" << (tries ? 100 * rejected / tries : 0) << " %)" << Qt::endl;
            slowest = std::max(slowest, slowestHere);
        }
    }
    out << "the slowest level " << milliseconds(slowest) << Qt::endl;
    if (slowest > MostMilliseconds * 1000) {
        out << "a level took longer than " << MostMilliseconds << " ms" << Qt::endl;
        return 1;
    }
    return 0;
}
