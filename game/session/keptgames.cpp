// SPDX-License-Identifier: GPL-3.0-or-later

#include "keptgames.h"

#include "regularfile.h"
#include "replayplayer.h"

#include <QFile>

namespace tarso::game {

replay::ReplayReading readReplayFile(const FilePath &path)
{
    QFile file;
    if (const QString error = openRegularFile(file, path); !error.isEmpty())
        return {.replay = {}, .error = error, .cutShort = false, .fault = replay::ReadFault::Unreadable, .line = 0};
    replay::ReplayReading reading = replay::readReplay(file);
    // A read that fails ends the reading as the file's end does: the reader would call the file
    // empty or cut.
    if (file.error() != QFileDevice::NoError)
        return {.replay = {}, .error = file.errorString(), .cutShort = false, .fault = replay::ReadFault::Unreadable,
                .line = 0};
    return reading;
}

std::vector<KeptGame> listKeptGames(const replay::ReplayArchive &games, const QByteArray &levelBytes)
{
    std::vector<KeptGame> kept;
    for (const QByteArray &name : games.names()) {
        KeptGame game{.name = name, .began = replay::ReplayArchive::began(name)};
        const replay::ReplayReading reading = readReplayFile(games.fileOf(name));
        if (reading.fault == replay::ReadFault::TooLarge)
            game.kind = KeptGame::Kind::TooLarge;
        if (reading.error.isEmpty()) {
            const replay::ReplayOutcome outcome = replay::playReplay(levelBytes, reading.replay);
            game.kind = outcome.error.isEmpty() ? KeptGame::Kind::Watchable : KeptGame::Kind::OtherLevelFile;
            game.start = reading.replay.header.start;
            game.score = outcome.end.score;
            // A name alone, given by hand or left by a game cut off, makes no high score.
            game.highScore = replay::ReplayArchive::isHighScoreGame(name) && outcome.error.isEmpty()
                             && !reading.cutShort && outcome.end.state == replay::ReplayEnd::State::Over
                             && outcome.end.score > 0;
        }
        kept.push_back(game);
    }
    return kept;
}

} // namespace tarso::game
