// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a replay file, read and, when it is accepted, played on a small level file of
// our own. A fuzzer cannot find a SHA-256, so an accepted replay that names another file is
// played a second time with the header naming ours: every replay the reader takes reaches the
// game's rules.
#include "fuzzsupport.h"
#include "levelfile.h"
#include "replayplayer.h"
#include "replayreader.h"
#include "replayrecorder.h"
#include "textlevel.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdio>

using namespace tarso;
using namespace tarso::replay;
using fuzz::require;
using headless::PlayEvent;

namespace {

// The title and two levels: on the first the worm meets an exit, poison, a heart, an alarm clock,
// arrows and a door with its key in a few steps either way; the second is open.
const char16_t FixedLevels[] = uR"(level 0
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
level 1
password "EINS"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......e...............|
|.......B...............|
|.......................|
|...x....h..www.t>..b...|
|...........^...........|
|...........<...........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
level 2
password "ZWEI"
worm head 263 mid 264 tail 265 heading -1
/-----------------------\
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|...........www.........|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
|.......................|
L-----------------------J
)";

QByteArray fixedLevelFile()
{
    const TextLevelParse parse = parseTextLevels(FixedLevels);
    require(parse.error.isEmpty(), "the fixed level text parses");
    std::vector<TLevel> records;
    for (const NumberedLevel &numbered : parse.levels)
        records.push_back(numbered.level);
    return levelBytes(records);
}

const QByteArray &levelFile()
{
    static const QByteArray bytes = fixedLevelFile();
    return bytes;
}

// Plays the replay and checks what any game's end must hold.
ReplayOutcome playChecked(const Replay &replay)
{
    qint64 watched = 0;
    const ReplayOutcome outcome =
        playReplay(levelFile(), replay, [&watched](const PlayEvent &, const game::GameState &) { ++watched; });
    if (!outcome.error.isEmpty()) {
        require(watched == 0, "a refused replay plays no event");
        return outcome;
    }
    qint64 ticks = 0;
    for (const PlayEvent &event : replay.events)
        ticks += event.kind == PlayEvent::Kind::Tick;
    require(watched == qint64(replay.events.size()) + 1, "the start and every event are watched");
    require(outcome.end.ticks == ticks, "every tick is counted");
    require(outcome.end.level >= replay.header.start && outcome.end.level <= 2, "the game ends on a level of the file");
    require(outcome.end.score >= 0, "the score never falls below 0");
    require(outcome.end.lives >= 0, "the lives never fall below 0");
    require((outcome.end.lives == 0) <= (outcome.end.state == ReplayEnd::State::Over), "a game without lives is over");
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ReplayReading reading = readReplay(bytes);
    const qsizetype lines = bytes.count('\n') + (bytes.endsWith('\n') || bytes.isEmpty() ? 0 : 1);

    if (!reading.error.isEmpty()) {
        static const QRegularExpression namesALine(QStringLiteral("^line ([1-9][0-9]*): "));
        const QRegularExpressionMatch line = namesALine.match(reading.error);
        require(line.hasMatch(), "a refusal names its line");
        require(line.captured(1).toLongLong() <= std::max<qsizetype>(lines + 1, 1), "the line named is in the file");
        require(reading.replay == Replay{} && !reading.cutShort, "a refused replay holds nothing");
        return 0;
    }
    require(lines >= 5, "an accepted replay holds its five header lines");
    require(reading.cutShort == !bytes.endsWith('\n'), "exactly a last line without its end is cut short");
    require(reading.replay.events.size() <= std::size_t(lines - 5), "no more events than lines behind the header");
    for (const PlayEvent &event : reading.replay.events)
        require(event.isEvent() && event.text.isEmpty(), "a replay holds events alone");
    const ReplayReading again = readReplay(replayText(reading.replay));
    require(again.error.isEmpty() && again.replay == reading.replay, "a replay written reads back the same");

    const ReplayOutcome asNamed = playChecked(reading.replay);
    const bool namesOurs = reading.replay.header.levels == levelFileChecksum(levelFile());
    require(asNamed.error.isEmpty() == (namesOurs && reading.replay.header.start <= 2),
            "a replay plays exactly on the file it names, from a level in it");
    if (!namesOurs) {
        require(asNamed.error.startsWith(QStringLiteral("the replay was recorded on another level file")),
                "another file's replay is refused as such");
        Replay ours = reading.replay;
        ours.header.levels = levelFileChecksum(levelFile());
        const ReplayOutcome played = playChecked(ours);
        require(played.error.isEmpty() == (ours.header.start <= 2), "a replay plays from each level of the file");
        require(playChecked(ours).end == played.end, "the same replay plays to the same end");
    }
    return 0;
}
