// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <optional>

namespace tarso::replay {

// The most bytes a replay may hold, so that neither the tool nor the game takes memory without
// bound for a file of any size (its events take about ten times their bytes). The longest game
// the rules let run to its end without lives won is 100 levels of 240 ticks for each of its 3
// lives, 72000 ticks; with a key at every tick ("tick" and "key 38", 12 bytes with their line
// ends) that is 864000 bytes. 2 MiB holds that more than twice over, twelve hours of play with a
// key at every step, where a real game of all 40 stock levels takes 47 KB.
inline constexpr qint64 LargestReplay = 2 * 1024 * 1024;

// Why a replay was refused, for a message in the reader's own language.
enum class ReadFault {
    None,
    Unreadable,   // the file could not be opened or read (`error` says why)
    Empty,        // not a byte
    OtherVersion, // a replay of another version of the format
    TooLarge,     // more than LargestReplay bytes
    Damaged,      // a line no replay holds, at `line`
};

struct ReplayReading {
    Replay replay;
    QString error;         // empty when the replay was read; else "line N: ..." with the reason
    bool cutShort = false; // the last line had no line end and was dropped: the game was cut off
    ReadFault fault = ReadFault::None;
    int line = 0; // of the fault
};

// Reads a replay: the header lines "tarso-replay 1", "levels SHA-256", "start LEVEL", "seed N"
// and "options ...", in this order, then the line "tempo slow", "tempo normal" or "tempo fast" if
// the game was played at a tempo of its own (tempoLine; without it, at the usual one), then the
// line "answers NAME" if the game was the rematch of the kept game NAME (answersLine), then one
// event per line as `play` reads them (blank and "#" lines skipped). A file cut off after its
// header reads as far as its last whole line: the game is then shorter than it was, never a
// different one. No line is held longer than an event line can be, however long it runs on, and
// no more than LargestReplay bytes are read.
ReplayReading readReplay(QIODevice &input);
ReplayReading readReplay(const QByteArray &bytes);

// The line that tells the tempo of a game: "tempo WORD", without its line end.
QByteArray tempoLine(game::StepTempo tempo);
// Whether `line` is meant to tell a tempo: its first word is "tempo".
bool isTempoLine(QByteArrayView line);
// The tempo a tempo line tells; none for a line that tells none.
std::optional<game::StepTempo> readTempoLine(QByteArrayView line);

// The line that names the kept game a rematch answered: "answers NAME", without its line end.
QByteArray answersLine(const QByteArray &answered);
// Whether `line` is meant to name an answered game: its first word is "answers".
bool isAnswersLine(QByteArrayView line);
// The name an answers line gives: a replay's file name as the archive makes them, of letters,
// digits, '-', '_' and '.', ending in ".replay" and not beginning with a '.'; none for a line
// that gives none.
std::optional<QByteArray> readAnswersLine(QByteArrayView line);

} // namespace tarso::replay
