// SPDX-License-Identifier: GPL-3.0-or-later

#include "playinput.h"

#include "bytereader.h"
#include "levelfile.h"
#include "playexercise.h"

#include <algorithm>

namespace tarso::exercise {

namespace {

// Plays a game session decoded from a byte string, and builds such strings. The reader takes the
// size, level byte, seed and level file in that order, then steps the game event by event; the
// writers below produce the same layout. Both sides share these constants, so a change to one
// alters how stored sessions replay.
constexpr quint8 LastKeyByte = 0xBF;
constexpr quint8 WideKeyByte = 0xFF;
// 255 - 191 - 1 = 63, since 0xFF is taken by the wide key.
constexpr int MostTicksPerByte = WideKeyByte - LastKeyByte - 1;

} // namespace

ExerciseRun exercisePlay(QByteArrayView input)
{
    ByteReader reader(input);
    const quint32 fileSize = reader.word();
    const quint8 levelByte = reader.byte();
    const quint8 seed = reader.byte();
    const LevelFileContents contents = parseLevelBytes(reader.take(qsizetype(fileSize)));
    if (!contents.playableByGame())
        return {};
    PlayExercise game(contents.records, seed);
    // The zero test must come first, as the modulo divides by the last level. With 5 levels, byte
    // 7 starts level 1 + 7 % 5 = 3.
    if (game.lastLevel() == 0 || !game.start(1 + levelByte % game.lastLevel()))
        return {};

    ExerciseRun run;
    const auto goesOn = [&] { return game.inPlay() && game.violation().isEmpty() && run.steps < MaxPlaySteps; };
    while (!reader.atEnd() && goesOn()) {
        const quint8 event = reader.byte();
        if (event <= LastKeyByte) {
            game.key(event);
            ++run.steps;
        } else if (event == WideKeyByte) {
            game.key(int(reader.word()));
            ++run.steps;
        } else {
            // Counting from 191, 0xC2 (194) runs three ticks; the step limit can cut them short.
            for (int tick = LastKeyByte; tick < event && goesOn(); ++tick, ++run.steps)
                game.tick();
        }
    }
    run.violation = game.violation();
    return run;
}

QByteArray playInput(QByteArrayView levelFile, quint8 levelByte, quint8 seed, QByteArrayView events)
{
    QByteArray input = wordBytes(quint32(levelFile.size()));
    input.append(char(levelByte));
    input.append(char(seed));
    input.append(levelFile);
    input.append(events);
    return input;
}

QByteArray tickEvents(int ticks)
{
    // 130 ticks become 63, 63 and 4: FE FE C3. Zero or fewer give no bytes.
    QByteArray events;
    for (; ticks > 0; ticks -= MostTicksPerByte)
        events.append(char(LastKeyByte + std::min(ticks, MostTicksPerByte)));
    return events;
}

QByteArray keyEvent(int code)
{
    if (code >= 0 && code <= LastKeyByte)
        return QByteArray(1, char(code));
    return char(WideKeyByte) + wordBytes(quint32(code));
}

} // namespace tarso::exercise
