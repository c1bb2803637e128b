// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "playevent.h"
#include "replay.h"
#include "replayarchive.h"
#include "replayrecorder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>
#include <optional>

namespace tarso::game {

// The game the session plays, written down as it goes into the replay archive: the header when it
// starts, a line per event as the rules are given it, written out with each key, pause and change
// of options, after every fourth tick (a second of play) and when the game ends. A game cut off
// by a crash leaves a file cut at a line, at most a second short, which reads as a game cut
// short. A game whose lines could not all be written (a full disk, a folder that takes no file)
// leaves no file, and the reason is kept for the player.
class GameRecording {
public:
    // Ticks between two writes.
    static constexpr int TicksPerWrite = 4;

    // Without an archive nothing is recorded; `whyNone`, when there is a reason, is what the
    // player is told as the first game starts.
    explicit GameRecording(std::optional<replay::ReplayArchive> archive, QString whyNone = {})
        : archive(std::move(archive)), whyNone(std::move(whyNone))
    {
    }
    ~GameRecording() { finish(); }

    // Ends the game recorded so far, if any, and begins the next.
    void start(const replay::ReplayHeader &header);
    // What the rules are about to be given, while a game is recorded.
    void record(const headless::PlayEvent &event);
    // The game recorded entered the high-score table: what it recorded is written out and the
    // file renamed to be kept for good now, before the table saves its entry, so that no moment
    // leaves a game of the table that a prune may take.
    void keepForGood();
    // The game has ended, or the window closes.
    void finish();

    // Why games cannot be recorded, the first time a game could not be since the recording began;
    // none after that and none while they can.
    std::optional<QString> takeFailure();

    // The games are kept in `games` from the next on, as another level set is played; the game
    // recorded so far is ended.
    void keepIn(std::optional<replay::ReplayArchive> games, QString whyNoGames);

    // The name of the last game recorded whole to its end (or as far as it went, where it was
    // left), in the archive kept now; none before the first.
    const std::optional<QByteArray> &lastKept() const { return kept; }

    // Where the games are kept; none without a folder for them.
    const std::optional<replay::ReplayArchive> &games() const { return archive; }

private:
    // Writes out what is recorded; false, with the game's file removed, when it could not be.
    bool flush();
    // The game cannot be recorded whole: its file goes, and the player hears why once.
    void fail(QString why);

    std::optional<replay::ReplayArchive> archive;
    QString whyNone;
    std::unique_ptr<QFile> file;
    std::unique_ptr<replay::ReplayRecorder> recorder;
    QByteArray name;
    std::optional<QByteArray> kept;
    int ticksWaiting = 0;
    std::optional<QString> failure;
    bool failureTold = false;
};

} // namespace tarso::game
