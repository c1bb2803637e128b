// SPDX-License-Identifier: GPL-3.0-or-later

// The time "Level prüfen" takes for each stock level, and for hopeless levels that spend the
// searches' whole budgets: the level check, the search for a route through the level and those
// for a route to each key, door and exit, on their own thread, from the start of the proof to its
// answer in the caller's thread, once per level as the user waits for it; and how long a cancel
// of the hopeless searches keeps the caller waiting. For a level whose route runs long, the peak
// resident size besides: the search keeps every position on its way.
// Run: build/bin/bench_proof

#include "levelfile.h"
#include "levelproof.h"
#include "targetreach.h"
#include "textlevel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <utility>

using namespace tarso;
using editor::LevelProof;
using editor::LevelProofResult;

namespace {

// The proof of `record`, and the milliseconds until its answer came.
std::pair<LevelProofResult, qint64> timedProof(const LevelTable &levels, int lastLevel, int record)
{
    LevelProof proof;
    QSignalSpy finished(&proof, &LevelProof::finished);
    QElapsedTimer timer;
    timer.start();
    proof.start(levels, lastLevel, record, levels[std::size_t(record)]);
    if (!finished.wait(600000))
        qFatal("the proof of record %d never answered", record);
    return {finished.first().first().value<LevelProofResult>(), timer.elapsed()};
}

// The worm in a field of alarm clocks: each step eats one, so the worm grows without end while
// the clock never runs down, and every way ends in a death after many turns.
const char16_t ClockField[] = uR"(level 1
password "UHREN"
worm head 211 mid 212 tail 213 heading -1
/-----------------------\
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|tttttttt.wwwttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
L-----------------------J
)";

// The field of alarm clocks with a blue key at the back of a pocket, too small for the long worm
// to turn in, and the exit behind a blue door: the board leaves a way to both, the worm finds
// none, and the searches for the door and the exit spend their whole budgets besides the level's.
const char16_t ClockTrap[] = uR"(level 1
password "FALLE"
worm head 211 mid 212 tail 213 heading -1
/-----------------------\
|ttttttttttttttttt----..|
|ttttttttttttttttt....b.|
|ttttttttttttttttt------|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|tttttttt.wwwttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|ttttttttttttttttttttttt|
|---tttttttttttttttttttt|
|..Btttttttttttttttttttt|
|e.|tttttttttttttttttttt|
L-----------------------J
)";

// A ring of corridor around a walled-off field, every other cell an alarm clock: the worm has
// to eat each one on its rounds, and with 36 clocks its route runs 2400 ticks.
const char16_t ClockRing[] = uR"(level 1
password "RING"
worm head 36 mid 37 tail 38 heading -1
/-----------------------\
|t.t.t.t..www..t.t.t.t.t|
|.---------------------.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t|...................|t|
|.|...................|.|
|t---------------------t|
|.t.t.t.t.t.t.t.t.t.t.t.|
L-----------------------J
)";

// Record 1 of the table is the level drawn in `text`.
LevelTable tableWith(const char16_t *text)
{
    const TextLevelParse parse = parseTextLevels(text, 1);
    if (!parse.error.isEmpty())
        qFatal("the benchmark's level does not parse: %s", qPrintable(parse.error));
    LevelTable levels{};
    levels[0] = NewLevelTemplate();
    levels[1] = parse.levels.first().level;
    return levels;
}

// The most memory the process has held so far, in kilobytes.
long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

class ProofBenchmark : public QObject {
    Q_OBJECT

private slots:
    void everyStockLevel();
    void hopelessLevel();
    void hopelessTargets();
    void cancelOfTheHopelessLevel();
    void longRoute();
};

void ProofBenchmark::everyStockLevel()
{
    LevelTable levels{};
    const int lastLevel =
        loadLevelTable(levels, readLevelFile(QStringLiteral(TARSO_STOCK_LEVEL_FILE)).contents.records);
    QCOMPARE(lastLevel, ProtectedRecords);

    qint64 total = 0;
    qint64 slowest = 0;
    for (int level = 1; level <= lastLevel; ++level) {
        const auto [result, elapsed] = timedProof(levels, lastLevel, level);
        QCOMPARE(result.verdict, LevelProofResult::Verdict::Solvable);
        const auto reached = std::count_if(result.targets.begin(), result.targets.end(), [](const auto &target) {
            return target.reach == proof::TargetReach::Reach::Reached;
        });
        qInfo("level %2d: %4lld ms, solvable in %3d steps, %lld of %zu keys, doors and exits reached", level, elapsed,
              result.steps(), qlonglong(reached), result.targets.size());
        total += elapsed;
        slowest = std::max(slowest, elapsed);
    }
    qInfo("all %d levels: %lld ms, the slowest %lld ms", lastLevel, total, slowest);
}

void ProofBenchmark::hopelessLevel()
{
    const auto [result, elapsed] = timedProof(tableWith(ClockField), 1, 1);
    QCOMPARE(result.verdict, LevelProofResult::Verdict::NoRoute);
    qInfo("no route within %d moves: %lld ms", proof::RouteMoveBudget, elapsed);
}

void ProofBenchmark::hopelessTargets()
{
    const auto [result, elapsed] = timedProof(tableWith(ClockTrap), 1, 1);
    QCOMPARE(result.verdict, LevelProofResult::Verdict::NoRoute);
    QCOMPARE(result.targets.size(), std::size_t(3));
    QCOMPARE(result.targets[1].reach, proof::TargetReach::Reach::NotFound);
    QCOMPARE(result.targets[2].reach, proof::TargetReach::Reach::NotFound);
    qInfo("no route within %d moves, none to the door and the exit within %d moves each: %lld ms",
          proof::RouteMoveBudget, proof::TargetMoveBudget, elapsed);
}

void ProofBenchmark::cancelOfTheHopelessLevel()
{
    const LevelTable levels = tableWith(ClockTrap);
    LevelProof proof;
    proof.start(levels, 1, 1, levels[1]);
    QTest::qWait(300);
    QVERIFY(proof.isRunning());
    QElapsedTimer timer;
    timer.start();
    proof.cancel();
    qInfo("cancel after 300 ms of search: %lld us", timer.nsecsElapsed() / 1000);
}

void ProofBenchmark::longRoute()
{
    const long peakBefore = peakResidentKilobytes();
    const auto [result, elapsed] = timedProof(tableWith(ClockRing), 1, 1);
    QCOMPARE(result.verdict, LevelProofResult::Verdict::Solvable);
    const long peakAfter = peakResidentKilobytes();
    qInfo("a route of %d steps: %lld ms, peak resident size %ld KB (grew by %ld KB during the search)", result.steps(),
          elapsed, peakAfter, peakAfter - peakBefore);
}

QTEST_GUILESS_MAIN(ProofBenchmark)
#include "bench_proof.moc"
