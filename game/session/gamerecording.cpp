// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamerecording.h"

#include <QDateTime>

namespace tarso::game {

void GameRecording::start(const replay::ReplayHeader &header)
{
    finish();
    if (!archive)
        return;
    replay::ReplayArchive::NewFile created = archive->create(QDateTime::currentDateTime());
    if (!created.file)
        return;
    file = std::move(created.file);
    name = created.name;
    highScore = false;
    recorder = std::make_unique<replay::ReplayRecorder>(*file, header);
    file->flush();
}

void GameRecording::record(const headless::PlayEvent &event)
{
    if (!recorder)
        return;
    recorder->record(event);
    // The steps between two keys wait in the buffer; with each key the lines so far go out, so
    // that a game killed in play leaves its file cut at a line, at most a few steps short.
    if (event.kind != headless::PlayEvent::Kind::Tick)
        file->flush();
}

void GameRecording::finish()
{
    if (!recorder)
        return;
    recorder.reset();
    file->close();
    file.reset();
    if (highScore)
        name = archive->keepForGood(name).value_or(name);
    archive->prune();
}

} // namespace tarso::game
