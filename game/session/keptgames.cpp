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
        return {{}, error, false};
    return replay::readReplay(file);
}

std::vector<KeptGame> listKeptGames(const replay::ReplayArchive &games, const QByteArray &levelBytes)
{
    std::vector<KeptGame> kept;
    for (const QByteArray &name : games.names()) {
        KeptGame game{.name = name,
                      .began = QDateTime::fromString(QString::fromLatin1(name.left(19)),
                                                     QStringLiteral("yyyyMMdd-HHmmss-zzz")),
                      .highScore = replay::ReplayArchive::isHighScoreGame(name)};
        const replay::ReplayReading reading = readReplayFile(games.fileOf(name));
        if (reading.error.isEmpty()) {
            const replay::ReplayOutcome outcome = replay::playReplay(levelBytes, reading.replay);
            game.kind = outcome.error.isEmpty() ? KeptGame::Kind::Watchable : KeptGame::Kind::OtherLevelFile;
            game.start = reading.replay.header.start;
            game.score = outcome.end.score;
        }
        kept.push_back(game);
    }
    return kept;
}

} // namespace tarso::game
