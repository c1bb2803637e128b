// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QByteArray>

namespace tarso::replay {

// Why a replay read whole cannot be played on a level file; each caller words it in its own
// language. The reader has already refused another version of the format, and every choice of
// play options plays.
enum class ReplayRefusal {
    None,
    OtherLevelFile,    // it names another SHA-256
    NoLevelToPlay,     // the file holds the title picture alone
    StartLevelMissing, // the level it started at is not in the file
};

// Whether the game of `header` can be played on the level file with `levelChecksum` whose last
// level is `lastLevel` (0 for a file with the title picture alone).
ReplayRefusal checkReplay(const ReplayHeader &header, const QByteArray &levelChecksum, int lastLevel);

} // namespace tarso::replay
