// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cellcodes.h"
#include "replayarchive.h"
#include "replayplayer.h"
#include "replayreader.h"

#include <QFile>
#include <QList>
#include <QTest>

#include <array>

namespace tarso::test {

using Board = std::array<quint8, CellCount + 1>;

// The newest game kept in `games`; an empty replay when there is none or it does not read.
inline replay::Replay newestReplay(const replay::ReplayArchive &games)
{
    const QList<QByteArray> kept = games.names();
    if (kept.isEmpty())
        return {};
    QFile file(games.fileOf(kept.first()).text());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return replay::readReplay(file.readAll()).replay;
}

// A replay played on the level file `levelFileBytes`: how it ended, and the boards after its
// start and after each tick it played, as a game played on screen showed them.
struct ReplayedBoards {
    replay::ReplayOutcome outcome;
    QList<Board> boards;
};

inline ReplayedBoards replayBoards(const QByteArray &levelFileBytes, const replay::Replay &recorded)
{
    ReplayedBoards replayed;
    replayed.outcome = replay::playReplay(levelFileBytes, recorded,
                                          [&](const headless::PlayEvent &event, const game::GameState &state) {
                                              if (event.kind == headless::PlayEvent::Kind::Skipped
                                                  || event.kind == headless::PlayEvent::Kind::Tick)
                                                  replayed.boards.append(state.Board);
                                          });
    return replayed;
}

// The game just played, as the one game kept in `games`: started at `level`, kept for good as a
// high-score game or not, and played on `levelFileBytes` again it ends as `ended` did (`over` or
// still in play) and shows the boards the game showed after its start and each tick.
inline void verifyTheOneGameKept(const replay::ReplayArchive &games, const QByteArray &levelFileBytes, int level,
                                 bool highScore, const game::GameState &ended, bool over, const QList<Board> &played)
{
    const QList<QByteArray> kept = games.names();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(replay::ReplayArchive::isHighScoreGame(kept.first()), highScore);
    const replay::Replay recorded = newestReplay(games);
    QCOMPARE(recorded.header.start, level);

    const ReplayedBoards replayed = replayBoards(levelFileBytes, recorded);
    QCOMPARE(replayed.outcome.error, QString());
    QCOMPARE(replayed.outcome.end.level, int(ended.LevelNo));
    QCOMPARE(replayed.outcome.end.score, ended.Score);
    QCOMPARE(replayed.outcome.end.lives, int(ended.Lives));
    QCOMPARE(replayed.outcome.end.state == replay::ReplayEnd::State::Over, over);
    QCOMPARE(replayed.boards, played);
}

} // namespace tarso::test
