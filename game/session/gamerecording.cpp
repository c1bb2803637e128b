// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamerecording.h"

#include <QDateTime>

#include <utility>

namespace tarso::game {

void GameRecording::start(const replay::ReplayHeader &header)
{
    finish();
    if (!archive) {
        if (!whyNone.isEmpty())
            fail(whyNone);
        return;
    }
    replay::ReplayArchive::NewFile created = archive->create(QDateTime::currentDateTime());
    if (!created.file) {
        fail(created.error);
        return;
    }
    file = std::move(created.file);
    name = created.name;
    ticksWaiting = 0;
    recorder = std::make_unique<replay::ReplayRecorder>(*file, header);
    flush();
}

void GameRecording::record(const headless::PlayEvent &event)
{
    if (!recorder)
        return;
    recorder->record(event);
    // A key is rare and tells most of the game: it goes out at once. The steps between keys go
    // out a second at a time, so that a game killed in play, however long the worm runs on its
    // own, leaves its file cut at a line, at most a second short.
    if (event.kind != headless::PlayEvent::Kind::Tick || ++ticksWaiting >= TicksPerWrite)
        flush();
}

bool GameRecording::flush()
{
    ticksWaiting = 0;
    if (recorder->flush())
        return true;
    fail(recorder->whyNotWritten());
    return false;
}

void GameRecording::keepForGood()
{
    if (!recorder || !flush())
        return;
    name = archive->keepForGood(name).value_or(name);
}

void GameRecording::keepIn(std::optional<replay::ReplayArchive> games, QString whyNoGames)
{
    finish();
    archive = std::move(games);
    whyNone = std::move(whyNoGames);
    kept.reset();
}

void GameRecording::finish()
{
    if (!recorder || !flush())
        return;
    // While the file is still held: the game just ended is never the one its own end removes.
    archive->prune();
    file->close();
    // A failed close may have lost the last lines a file system held back.
    if (file->error() != QFileDevice::NoError) {
        fail(file->errorString());
        return;
    }
    recorder.reset();
    file.reset();
    kept = name;
}

void GameRecording::fail(QString why)
{
    if (recorder) {
        recorder.reset();
        file->close();
        archive->remove(name);
    }
    file.reset();
    if (!failureTold && !failure)
        failure = std::move(why);
}

std::optional<QString> GameRecording::takeFailure()
{
    if (!failure)
        return std::nullopt;
    failureTold = true;
    return std::exchange(failure, std::nullopt);
}

} // namespace tarso::game
