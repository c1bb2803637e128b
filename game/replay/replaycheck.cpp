// SPDX-License-Identifier: GPL-3.0-or-later

#include "replaycheck.h"

namespace tarso::replay {

// Tells the first reason a replay cannot be played on a level file: with matching checksums and
// lastLevel 0, start 1 gives NoLevelToPlay, not StartLevelMissing.
ReplayRefusal checkReplay(const ReplayHeader &header, const QByteArray &levelChecksum, int lastLevel)
{
    if (header.levels != levelChecksum)
        return ReplayRefusal::OtherLevelFile;
    if (lastLevel == 0)
        return ReplayRefusal::NoLevelToPlay;
    if (header.start < 1 || header.start > lastLevel)
        return ReplayRefusal::StartLevelMissing;
    return ReplayRefusal::None;
}

} // namespace tarso::replay
