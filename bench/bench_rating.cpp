// SPDX-License-Identifier: GPL-3.0-or-later

// The time the difficulty rating takes for each stock level, 30 seeds by both simulated players
// on one thread, beside the rating it gives; a level that takes more than a second says so, and
// the run then fails.
// Run: build/bin/bench_rating

#include "levelfile.h"
#include "levelrating.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <cstdio>

using namespace tarso;

namespace {

// The most one level's rating may take: an author waits for it in the editor.
constexpr qint64 MostMilliseconds = 1000;

} // namespace

int main()
{
    QTextStream out(stdout);
    const LevelFileReading reading = readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE));
    if (!reading.error.isEmpty() || !reading.contents.playableByGame()) {
        out << "cannot read the stock levels: " << reading.error << Qt::endl;
        return 2;
    }
    const std::vector<TLevel> &records = reading.contents.records;
    qint64 slowest = 0;
    qint64 total = 0;
    for (int level = 1; level < int(records.size()); ++level) {
        QElapsedTimer timer;
        timer.start();
        const auto rating = difficulty::rateLevel(records, level);
        const qint64 elapsed = timer.nsecsElapsed() / 1000;
        if (!rating)
            return 2;
        out << difficulty::ratingLine(level, *rating) << "  " << elapsed / 1000 << '.'
            << QString::number(elapsed % 1000).rightJustified(3, u'0') << " ms" << Qt::endl;
        slowest = std::max(slowest, elapsed);
        total += elapsed;
    }
    out << "all levels " << total / 1000 << " ms, the slowest " << slowest / 1000 << " ms" << Qt::endl;
    if (slowest > MostMilliseconds * 1000) {
        out << "a level took longer than " << MostMilliseconds << " ms" << Qt::endl;
        return 1;
    }
    return 0;
}
