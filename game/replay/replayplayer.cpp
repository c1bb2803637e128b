// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayplayer.h"

#include "headlessgame.h"
#include "levelfile.h"
#include "replaycheck.h"

namespace tarso::replay {

// Runs a recorded game again from its header and events and tells how it ended. playReplay
// compares the checksums and lets checkReplay judge the start level before it starts the headless
// game; a refusal leaves through the outcome's error, with the end still at its defaults. The
// events then go to the game in their recorded order, and level, score, lives and state are read
// from it after the last one.
QString stateName(ReplayEnd::State state)
{
    switch (state) {
    case ReplayEnd::State::Playing: return QStringLiteral("playing");
    case ReplayEnd::State::Paused: return QStringLiteral("paused");
    case ReplayEnd::State::Over: break;
    }
    return QStringLiteral("over");
}

namespace {

QString refusalText(ReplayRefusal refusal, const ReplayHeader &header, const QByteArray &levelChecksum, int lastLevel)
{
    switch (refusal) {
    case ReplayRefusal::OtherLevelFile:
        return QStringLiteral("the replay was recorded on another level file: it names SHA-256 %1, "
                              "and this file's is %2")
            .arg(QString::fromLatin1(header.levels), QString::fromLatin1(levelChecksum));
    case ReplayRefusal::NoLevelToPlay: return QStringLiteral("the level file holds no level beside its title picture");
    case ReplayRefusal::StartLevelMissing:
        return QStringLiteral("level %1 is not in the level file, which holds levels 1..%2")
            .arg(header.start)
            .arg(lastLevel);
    // playReplay asks only for a real refusal; an empty text would read as a replay that was
    // played.
    case ReplayRefusal::None: break;
    }
    return {};
}

} // namespace

ReplayOutcome playReplay(const QByteArray &levelFileBytes, const Replay &replay, const ReplayWatcher &watch)
{
    ReplayOutcome outcome;
    const ReplayHeader &header = replay.header;
    const LevelFileContents contents = parseLevelBytes(levelFileBytes);
    const QByteArray checksum = levelFileChecksum(levelFileBytes);
    // A file with another checksum passes by this test, so that it is refused below as another
    // level file.
    if (header.levels == checksum && !contents.playableByGame()) {
        outcome.error = QStringLiteral("the level file is no level file the game plays; see tarso-levels check");
        return outcome;
    }
    headless::HeadlessGame<> game(contents.records, header.seed);
    const ReplayRefusal refusal = checkReplay(header, checksum, game.state.LastLevel);
    if (refusal != ReplayRefusal::None) {
        outcome.error = refusalText(refusal, header, checksum, game.state.LastLevel);
        return outcome;
    }
    // The options come first: a new game with the start pause chosen already waits.
    game.choose(header.options);
    game.start(header.start);
    if (watch)
        watch(headless::PlayEvent{}, game.state);
    for (const headless::PlayEvent &event : replay.events) {
        // An event for which play returns false is neither counted as a tick nor shown to the
        // watcher.
        if (!game.play(event))
            continue;
        if (event.kind == headless::PlayEvent::Kind::Tick)
            ++outcome.end.ticks;
        if (watch)
            watch(event, game.state);
    }
    outcome.end.level = game.state.LevelNo;
    outcome.end.score = game.state.Score;
    outcome.end.lives = game.state.Lives;
    // The step timer tells playing from paused only while GameInPlay holds; without it the game is
    // Over whatever the timer says.
    if (!game.state.GameInPlay)
        outcome.end.state = ReplayEnd::State::Over;
    else
        outcome.end.state = game.view.stepTimerEnabled() ? ReplayEnd::State::Playing : ReplayEnd::State::Paused;
    return outcome;
}

} // namespace tarso::replay
