// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace tarso::replay {

// Writes a replay as the game goes: the header first, then one line per event, each with its
// line end, so that a file cut off where the game was left reads as far as it was written. The
// lines wait in the recorder until its owner flushes them, so that a game costs no write per
// step, and every write is checked there: the output is best unbuffered, as a buffer of its own
// would keep its failures until its close. A replay never grows beyond LargestReplay.
class ReplayRecorder {
public:
    ReplayRecorder(QIODevice &output, const ReplayHeader &header);
    ReplayRecorder(const ReplayRecorder &) = delete;
    ReplayRecorder &operator=(const ReplayRecorder &) = delete;

    // Appends the event's line; a line that asks for no event (a blank, a comment, a bad one)
    // is no part of a game and is left out.
    void record(const headless::PlayEvent &event);
    // Writes out the lines recorded since the last flush; false once any line could not be
    // written, or the replay would have grown beyond LargestReplay.
    bool flush();

    // False once a write failed or the replay reached its bound; nothing after it is written,
    // as a later line would join the game up with a gap in it.
    bool written() const { return failure.isEmpty(); }
    // Why not, empty while it is.
    const QString &whyNotWritten() const { return failure; }

private:
    void appendLine(const QByteArray &line);

    QIODevice &output;
    QByteArray pending;
    qint64 recorded = 0; // the bytes of every line taken, written or pending
    QString failure;
};

// The whole text of a replay, as a recorder writes it.
QByteArray replayText(const Replay &replay);

} // namespace tarso::replay
