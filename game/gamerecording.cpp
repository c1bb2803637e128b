// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamerecording.h"

#include <QDateTime>

namespace tarso::game {

// Records one game at a time into a new archive file; a live recorder means a recording is
// running, and without one record and finish do nothing.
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
}

void GameRecording::record(const headless::PlayEvent &event)
{
    if (recorder)
        recorder->record(event);
}

void GameRecording::finish()
{
    if (!recorder)
        return;
    // Built on the file, the recorder goes before the file is closed and destroyed.
    recorder.reset();
    file->close();
    file.reset();
    if (highScore)
        name = archive->keepForGood(name).value_or(name);
    archive->prune();
}

} // namespace tarso::game
