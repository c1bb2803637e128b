// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "filepath.h"
#include "replayarchive.h"
#include "replayreader.h"

#include <QByteArray>
#include <QDateTime>

#include <vector>

namespace tarso::game {

// A game of the replay archive as the list of kept games shows it.
struct KeptGame {
    enum class Kind : quint8 {
        Watchable,
        Damaged,        // the file does not read as a replay
        OtherLevelFile, // it was played on another Tarso.dat, or on a level this one lacks
        TooLarge,       // beyond the bytes a replay may hold: not read beyond them, never played
    };

    QByteArray name; // the file's, in the archive
    QDateTime began; // from the name; invalid where the name does not tell
    Kind kind = Kind::Damaged;
    int start = 0;       // the level it started at
    qint32 score = 0;    // the score it reached
    // Kept for good as a game of the high-score table, and its replay bears it out: it plays
    // whole to the game's end with points scored.
    bool highScore = false;

    bool operator==(const KeptGame &) const = default;
};

// A replay by its file's very name, a kept one or one the player names; a file that cannot be
// opened or read is Unreadable, with the system's reason. A FIFO or a device is refused, never
// waited on or read without end.
replay::ReplayReading readReplayFile(const FilePath &path);

// The games kept, newest first, each played on the level file `levelBytes` to tell the score
// it reached.
std::vector<KeptGame> listKeptGames(const replay::ReplayArchive &games, const QByteArray &levelBytes);

} // namespace tarso::game
