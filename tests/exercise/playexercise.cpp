// SPDX-License-Identifier: GPL-3.0-or-later

#include "playexercise.h"

#include "gameclock.h"
#include "levelcheck.h"
#include "wormeffect.h"
#include "wormpieces.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace tarso::exercise {

namespace {

// The faults that leave the worm elsewhere than its trail says: the rules only guard the board
// against such a worm, they do not keep it whole.
bool breaksTheWorm(LevelFault fault)
{
    return fault == LevelFault::NoWorm || fault == LevelFault::BadHeading || fault == LevelFault::CrookedWorm
           || fault == LevelFault::StrayWormCell;
}

// What each code shows on the board, looked up once: the board is checked after every event.
const std::array<Tile, 256> &pictureOfCode()
{
    static const std::array<Tile, 256> pictures = [] {
        std::array<Tile, 256> byCode{};
        for (std::size_t code = 0; code < byCode.size(); ++code)
            byCode[code] = tileForCode(int(code)).value_or(FloorTile);
        return byCode;
    }();
    return pictures;
}

} // namespace

PlayExercise::PlayExercise(std::span<const TLevel> records, quint32 seed) : game(records, seed) {}

bool PlayExercise::start(int level)
{
    if (!game.start(level))
        return false;
    scoreBefore = 0;
    checkAfter(Event::Start, level);
    return true;
}

void PlayExercise::tick()
{
    game.tick();
    checkAfter(Event::Tick, 0);
}

void PlayExercise::key(int code)
{
    game.key(code);
    checkAfter(Event::Key, code);
}

void PlayExercise::checkAfter(Event event, int argument)
{
    ++events;
    // The dialogs' notes are not needed; a long session must not pile them up.
    game.dialogs.shown.clear();
    if (!broken.isEmpty())
        return;
    if (state.LevelNo != judgedLevel)
        judgeLevel();
    const QString fault = brokenInvariant();
    if (!fault.isEmpty()) {
        static const char *const names[] = {"start at level", "tick", "key"};
        const QString name =
            QLatin1String(names[int(event)]) + (event == Event::Tick ? QString() : QStringLiteral(" %1").arg(argument));
        broken = QStringLiteral("event %1 (%2), level %3: %4").arg(events).arg(name).arg(state.LevelNo).arg(fault);
    }
    scoreBefore = state.Score;
}

// What the checks need to know of the level in play: whether the level check finds its worm
// sound, and how long its clock can run.
void PlayExercise::judgeLevel()
{
    judgedLevel = state.LevelNo;
    // A level beyond the table is a fault of its own, which the counters' check reports.
    if (state.LevelNo >= LevelCapacity) {
        soundWorm = false;
        alarmClocks = 0;
        return;
    }
    const TLevel &level = state.Levels[state.LevelNo];
    const std::array<TLevel, 2> titleAndLevel{NewLevelTemplate(), level};
    const QList<LevelProblem> problems = checkLevels(titleAndLevel);
    soundWorm = std::none_of(problems.begin(), problems.end(),
                             [](const LevelProblem &problem) { return breaksTheWorm(problem.fault); });
    alarmClocks = int(std::count(level.Cells.begin(), level.Cells.end(), quint8(AlarmClock)));
}

QString PlayExercise::brokenInvariant() const
{
    for (const auto check : {&PlayExercise::badPicture, &PlayExercise::badPanel, &PlayExercise::badCounter,
                             &PlayExercise::badWorm, &PlayExercise::badKopie}) {
        const QString fault = (this->*check)();
        if (!fault.isEmpty())
            return fault;
    }
    return {};
}

QString PlayExercise::badPicture() const
{
    if (!view.board.badDraw().isEmpty())
        return view.board.badDraw();
    if (const int cell = view.board.firstStaleScreenCell())
        return QStringLiteral("cell %1 shows %2 on screen, but %3 in Kopie")
            .arg(cell)
            .arg(tileName(view.board.screenAt(cell)), tileName(view.board.kopieAt(cell)));
    return {};
}

// The side panel and the banner say what the state holds.
QString PlayExercise::badPanel() const
{
    if (view.time != state.Clock || view.lives != state.Lives || view.score != state.Score
        || view.levelNo != state.LevelNo)
        return QStringLiteral("the panel shows time %1, lives %2, score %3, level %4; the state holds %5, %6, %7, %8")
            .arg(view.time)
            .arg(view.lives)
            .arg(view.score)
            .arg(view.levelNo)
            .arg(state.Clock)
            .arg(state.Lives)
            .arg(state.Score)
            .arg(state.LevelNo);
    const bool holdingPause = state.GameInPlay && !view.stepTimer;
    const game::Banner expected = !state.GameInPlay ? game::Banner::GameOver
                                  : holdingPause    ? game::Banner::Pause
                                                    : game::Banner::Hidden;
    if (view.banner != expected || (!state.GameInPlay && view.stepTimer))
        return QStringLiteral("banner %1 with the step timer %2, the game %3")
            .arg(int(view.banner))
            .arg(view.stepTimer ? QStringLiteral("on") : QStringLiteral("off"))
            .arg(state.GameInPlay ? QStringLiteral("in play") : QStringLiteral("over"));
    if (holdingPause && state.Direction != game::PauseRequest)
        return QStringLiteral("the step timer is off in play without a pause (heading %1)").arg(state.Direction);
    return {};
}

QString PlayExercise::badCounter() const
{
    const int longestClock = game::LevelSeconds + game::SecondsPerAlarmClock * alarmClocks;
    if (state.Clock < 0 || state.Clock > longestClock)
        return QStringLiteral("clock %1 outside 0..%2").arg(state.Clock).arg(longestClock);
    if (state.TickMs % game::TickMilliseconds != 0 || state.TickMs >= game::TicksPerSecond * game::TickMilliseconds)
        return QStringLiteral("%1 ms into the second").arg(state.TickMs);
    if (state.GameInPlay && state.Lives == 0)
        return QStringLiteral("a game in play without a life");
    if (state.LevelNo < 1 || state.LevelNo > state.LastLevel)
        return QStringLiteral("level %1 outside 1..%2").arg(state.LevelNo).arg(state.LastLevel);
    if (state.Score < scoreBefore || state.LevelStartScore < 0 || state.Score < state.LevelStartScore)
        return QStringLiteral("score %1 after %2, %3 at the level's start")
            .arg(state.Score)
            .arg(scoreBefore)
            .arg(state.LevelStartScore);
    return {};
}

// The worm is its head and the trail of steps behind it: segment k + 1 lies one step
// Trail[k] behind segment k, the last one on TailCell, exactly its cells hold the worm code,
// and Kopie shows each as the piece its steps make.
QString PlayExercise::badWorm() const
{
    if (!soundWorm)
        return {};
    const int length = state.WormLength;
    if (length < 3 || length > CellCount)
        return QStringLiteral("worm length %1").arg(length);
    const qint8 lastStep = state.Trail[1];
    if (state.Direction != game::PauseRequest && (!isStep(state.Direction) || state.Direction == -lastStep))
        return QStringLiteral("heading %1 after the step %2").arg(state.Direction).arg(lastStep);
    std::bitset<CellCount + 1> covered;
    int cell = state.HeadCell;
    for (int k = 1; k <= length; ++k) {
        if (!isCell(cell))
            return QStringLiteral("worm segment %1 off the board at %2").arg(k).arg(cell);
        if (state.Board[std::size_t(cell)] != WormCell)
            return QStringLiteral("worm segment %1 on cell %2, which holds code %3")
                .arg(k)
                .arg(cell)
                .arg(state.Board[std::size_t(cell)]);
        if (covered.test(std::size_t(cell)))
            return QStringLiteral("worm segment %1 on cell %2 a second time").arg(k).arg(cell);
        covered.set(std::size_t(cell));
        const Tile piece{Strip::Wurm, segmentTile(k)};
        if (!view.board.kopieShows(cell, piece))
            return QStringLiteral("worm segment %1 on cell %2 shows %3, not %4")
                .arg(k)
                .arg(cell)
                .arg(tileName(view.board.kopieAt(cell)), tileName(piece));
        if (k == length)
            break;
        const int step = state.Trail[std::size_t(k)];
        if (!isStep(step) || game::leavesBoard(cell - step, step))
            return QStringLiteral("trail step %1 is %2 from cell %3").arg(k).arg(step).arg(cell);
        cell -= step;
    }
    if (cell != state.TailCell)
        return QStringLiteral("the trail ends on cell %1, the tail is on %2").arg(cell).arg(state.TailCell);
    const auto wormCells = std::count(state.Board.begin() + 1, state.Board.end(), quint8(WormCell));
    if (wormCells != length)
        return QStringLiteral("%1 cells hold the worm code, the worm is %2 long").arg(wormCells).arg(length);
    return {};
}

// The tile of worm segment k: the head by its last step, the tail by the step to the segment
// before it, a body piece by the steps in and out.
int PlayExercise::segmentTile(int k) const
{
    const auto step = [this](int segment) { return int(state.Trail[std::size_t(segment)]); };
    if (k == 1)
        return headTile(step(1));
    if (k == state.WormLength)
        return tailTile(step(k - 1));
    return bodyTile(step(k), step(k - 1));
}

// On a level with a sound worm, Kopie shows every cell beside the worm as the board holds it:
// the tile of its code, floor for a code without one.
QString PlayExercise::badKopie() const
{
    if (!soundWorm)
        return {};
    const std::array<Tile, 256> &pictures = pictureOfCode();
    for (int n = 1; n <= CellCount; ++n) {
        const quint8 code = state.Board[std::size_t(n)];
        if (code != WormCell && !view.board.kopieShows(n, pictures[code]))
            return QStringLiteral("cell %1 holds code %2, Kopie shows %3")
                .arg(n)
                .arg(code)
                .arg(tileName(view.board.kopieAt(n)));
    }
    return {};
}

} // namespace tarso::exercise
