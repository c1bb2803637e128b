// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QByteArray>
#include <QIODevice>

namespace tarso::replay {

// Writes a replay as the game goes: the header at once, then one line per event, each with its
// line end, so that a file cut off where the game was left reads as far as it was written. The
// output stays open and unflushed; its owner flushes it (at the game's end) and closes it.
class ReplayRecorder {
public:
    ReplayRecorder(QIODevice &output, const ReplayHeader &header);
    ReplayRecorder(const ReplayRecorder &) = delete;
    ReplayRecorder &operator=(const ReplayRecorder &) = delete;

    // Appends the event's line; a line that asks for no event (a blank, a comment, a bad one)
    // is no part of a game and is left out.
    void record(const headless::PlayEvent &event);

    // False once a write failed; what followed was not written either.
    bool written() const { return allWritten; }

private:
    void writeLine(const QByteArray &line);

    QIODevice &output;
    bool allWritten = true;
};

// The whole text of a replay, as a recorder writes it.
QByteArray replayText(const Replay &replay);

} // namespace tarso::replay
