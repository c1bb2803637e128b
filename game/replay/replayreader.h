// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace tarso::replay {

struct ReplayReading {
    Replay replay;
    QString error;         // empty when the replay was read; else "line N: ..." with the reason
    bool cutShort = false; // the last line had no line end and was dropped: the game was cut off
};

// Reads a replay: the header lines "tarso-replay 1", "levels SHA-256", "start LEVEL", "seed N"
// and "options ...", in this order, then one event per line as `play` reads them (blank and
// "#" lines skipped). A file cut off after its header reads as far as its last whole line: the
// game is then shorter than it was, never a different one. No line is held longer than an
// event line can be, however long it runs on.
ReplayReading readReplay(QIODevice &input);
ReplayReading readReplay(const QByteArray &bytes);

} // namespace tarso::replay
