// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playevent.h"
#include "replay.h"
#include "replayarchive.h"
#include "replayrecorder.h"

#include <QByteArray>
#include <QFile>

#include <memory>
#include <optional>

namespace tarso::game {

// The game the session plays, written down as it goes into the replay archive: the header when it
// starts, a line per event as the rules are given it, written out with each key and when the
// game ends. A game cut off by a crash leaves a file cut at a line, which reads as a game cut
// short.
class GameRecording {
public:
    // Without an archive (its folder could not be made) nothing is recorded.
    explicit GameRecording(std::optional<replay::ReplayArchive> archive) : archive(std::move(archive)) {}
    ~GameRecording() { finish(); }

    // Ends the game recorded so far, if any, and begins the next.
    void start(const replay::ReplayHeader &header);
    // What the rules are about to be given, while a game is recorded.
    void record(const headless::PlayEvent &event);
    // The game recorded entered the high-score table: it is kept for good.
    void enteredHighScores() { highScore = true; }
    // The game has ended, or the window closes.
    void finish();

    // Where the games are kept; none without a folder for them.
    const std::optional<replay::ReplayArchive> &games() const { return archive; }

private:
    std::optional<replay::ReplayArchive> archive;
    std::unique_ptr<QFile> file;
    std::unique_ptr<replay::ReplayRecorder> recorder;
    QByteArray name;
    bool highScore = false;
};

} // namespace tarso::game
