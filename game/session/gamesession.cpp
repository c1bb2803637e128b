// SPDX-License-Identifier: GPL-3.0-or-later

#include "gamesession.h"

#include "commandkeys.h"
#include "keycodes.h"
#include "levelfile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace tarso::game {

using headless::PlayEvent;

GameSession::GameSession(SessionView &view, Start start)
    : view(view), start(std::move(start)), chosen(GameSettings::read(this->start.settingsFile)),
      tempoInForce(chosen.tempo), sound(chosen.soundOn), rules(gameState, *this, *this),
      scores(this->start.levelFolder, this->start.fromCdRom), recording(this->start.replays, this->start.whyNoReplays)
{
    rules.setPlayOptions(chosen.playOptions());
}

GameSession::~GameSession() = default;

bool GameSession::loadLevels()
{
    if (const std::optional<LevelSet> remembered = rememberedSet()) {
        const LevelFileReading reading = readLevelFile(remembered->levelFile());
        if (takeLevels(reading)) {
            start.levelFolder = remembered->folder;
            scores = tableOfTempo();
            const LevelFolder games = LevelSets::replayFolder(*remembered);
            recording.keepIn(games.problem.isEmpty() ? std::optional(replay::ReplayArchive(games.path)) : std::nullopt,
                             games.problem);
            return true;
        }
    }
    if (!takeLevels(readLevelFile(start.levelFolder.entry(LevelFileName))))
        return false;
    // The table of another tempo is named by the level file's checksum, known only now.
    if (tempoInForce != UsualTempo)
        scores = tableOfTempo();
    return true;
}

bool GameSession::takeLevels(const LevelFileReading &reading)
{
    if (!reading.error.isEmpty() || !reading.contents.playableByGame())
        return false;
    gameState.LastLevel = quint16(loadLevelTable(gameState.Levels, reading.contents.records));
    levelBytes = reading.bytes;
    levelChecksum = replay::levelFileChecksum(levelBytes);
    setProgress.reset();
    if (start.playerFolder && start.entersHighScores && !daily) {
        SetProgressLoading loading = SetProgress::load(*start.playerFolder, levelChecksum);
        if (!loading.note.isEmpty())
            QTextStream(stderr) << "Tarso: " << loading.note << '\n';
        setProgress = std::move(loading.progress);
    }
    return true;
}

std::optional<LevelSet> GameSession::rememberedSet() const
{
    if (!start.playerFolder || chosen.levelSet.isEmpty() || start.levelFolder != *start.playerFolder)
        return std::nullopt;
    for (const LevelSet &set : LevelSets(*start.playerFolder).list())
        if (set.kind == LevelSet::Kind::Players && set.name == chosen.levelSet && set.damage.isEmpty())
            return set;
    return std::nullopt;
}

void GameSession::showTitle()
{
    rules.ShowFrame();
    gameState.LevelNo = 0;
    rules.SpielfeldPaint();
    rules.seedRandom(start.newSeed());
}

QString GameSession::readHighScores()
{
    const QString error = scores.read();
    takeLowestHighScore();
    return error;
}

bool GameSession::isEnabled(GameCommand command) const
{
    // A level file with the title picture alone has nothing to play.
    const bool levelToPlay = gameState.LastLevel > 0;
    switch (command) {
    case GameCommand::NewGame: return levelToPlay;
    case GameCommand::ChooseLevel: return levelToPlay && setProgress.has_value();
    case GameCommand::OpenLevelSet:
    case GameCommand::LevelSets: return start.playerFolder.has_value() && start.entersHighScores;
    case GameCommand::PadStart: return gameState.GameInPlay || levelToPlay;
    case GameCommand::Rematch: return recording.lastKept().has_value();
    case GameCommand::DailyLevel: return start.playerFolder.has_value() && start.entersHighScores;
    // A game in play takes Escape as a key like any other.
    case GameCommand::LeaveFullScreen: return chosen.fullScreen && !gameState.GameInPlay;
    default: break;
    }
    return true;
}

void GameSession::entered(const std::function<void()> &call)
{
    ++callsRunning;
    call();
    if (--callsRunning > 0)
        return;
    if (const std::optional<QString> why = recording.takeFailure())
        view.tellRecordingFails(*why);
    // "Revanche" comes with the first game kept, and goes with the set it was played on.
    if (isEnabled(GameCommand::Rematch) != rematchOffered) {
        rematchOffered = !rematchOffered;
        view.updateCommands();
    }
}

void GameSession::command(GameCommand command)
{
    entered([&] { runCommand(command); });
}

void GameSession::runCommand(GameCommand command)
{
    if (!isEnabled(command))
        return;
    // What plays another game, or opens the sets or the kept games, leaves the game of the day
    // first; the day's own dialog leaves it only when the player starts the day's level again.
    static constexpr GameCommand Leaving[]{GameCommand::NewGame,      GameCommand::ChooseLevel,
                                           GameCommand::OpenLevelSet, GameCommand::LevelSets,
                                           GameCommand::WatchReplay,  GameCommand::Rematch};
    if (daily && std::ranges::find(Leaving, command) != std::end(Leaving))
        leaveDailyLevel();
    switch (command) {
    case GameCommand::NewGame:
        if (watching)
            endWatching();
        rules.NewGameClick();
        break;
    case GameCommand::ChooseLevel: chooseLevel(); break;
    case GameCommand::OpenLevelSet: openLevelSetFile(); break;
    case GameCommand::LevelSets: manageLevelSets(); break;
    case GameCommand::HighScores: showHighScores(); break;
    case GameCommand::WatchReplay: watchKeptGame(); break;
    case GameCommand::Rematch:
        if (const std::optional<WatchRefusal> why = rematchKeptGame(*recording.lastKept()))
            view.refuseKeptGame(*why);
        break;
    case GameCommand::DailyLevel: offerDailyLevel(); break;
    case GameCommand::Settings: chooseSettings(); break;
    case GameCommand::FullScreen: toggleFullScreen(); break;
    case GameCommand::LeaveFullScreen:
        setFullScreen(false);
        keepSettings();
        break;
    case GameCommand::Sound: toggleSound(); break;
    case GameCommand::Quit: view.closeWindow(); break;
    case GameCommand::Info: holdStepTimerDuring([this] { view.showInfo(); }); break;
    // Help does not pause the game: it opens beside it.
    case GameCommand::Help: view.showHelp(); break;
    case GameCommand::PadStart:
        // With no game in play Start begins one, as F2 does: a player on the sofa has no
        // keyboard. The password dialog waits until the controller's report is done.
        if (!gameState.GameInPlay)
            view.later(GameCommand::NewGame);
        else if (!watching)
            giveKey(KeySpace);
        break;
    }
}

void GameSession::input(const GameInput &input)
{
    entered([&] { takeInput(input); });
}

void GameSession::takeInput(const GameInput &input)
{
    switch (input.kind) {
    case GameInput::Kind::Key: pressKey(input); break;
    case GameInput::Kind::GameKey:
        if (!watching)
            giveKey(input.key);
        break;
    case GameInput::Kind::Tick:
        if (watching)
            watchStep();
        else
            step();
        break;
    case GameInput::Kind::Pause:
        if (chosen.pauseOnFocusLoss)
            requestPause();
        break;
    }
}

bool GameSession::startGameAt(int level)
{
    bool started = false;
    entered([&] {
        if (watching)
            endWatching();
        started = rules.NewGameAt(level);
    });
    return started;
}

replay::ReplayRefusal GameSession::watch(const replay::Replay &watched)
{
    const replay::ReplayRefusal refusal = replay::checkReplay(watched.header, levelChecksum, gameState.LastLevel);
    if (refusal != replay::ReplayRefusal::None)
        return refusal;
    if (watching)
        endWatching();
    dropGhost();
    // The player's game in play, if any, is kept as far as it went.
    recording.finish();
    view.setStepTimer(false);
    watching.emplace(watched, rules.playOptions());
    rules.setPlayOptions(watched.header.options);
    rules.NewGameAt(watched.header.start);
    view.setStepInterval(watching->stepMilliseconds());
    view.setStepTimer(true);
    view.showWatching(watching->speed());
    return replay::ReplayRefusal::None;
}

void GameSession::muteForThisStart()
{
    sound = false;
    view.playSound(sound, chosen.volume);
}

void GameSession::close()
{
    entered([this] {
        view.setStepTimer(false);
        if (daily)
            leaveDailyLevel();
        recording.finish();
    });
}

void GameSession::holdStepTimerDuring(const std::function<void()> &showDialog)
{
    const bool running = view.stepTimerEnabled();
    view.setStepTimer(false);
    showDialog();
    view.setStepTimer(running);
}

// The player may erase the table here.
void GameSession::showHighScores()
{
    holdStepTimerDuring([this] { view.showHighScoreTable(); });
    takeLowestHighScore();
}

// No score beats the highest there is: the game of a test ends as a game that entered none, as
// does one at a tempo whose table no file can keep.
void GameSession::takeLowestHighScore()
{
    gameState.LowestHighScore =
        start.entersHighScores && !daily && scores.kept() ? scores.lowest() : std::numeric_limits<qint32>::max();
}

void GameSession::takeChosenTempo()
{
    if (chosen.tempo == tempoInForce)
        return;
    tempoInForce = chosen.tempo;
    scores = tableOfTempo();
    if (const QString error = readHighScores(); !error.isEmpty())
        QTextStream(stderr) << "Tarso: " << error << '\n';
    view.setStepInterval(stepInterval());
}

HighScoreTable GameSession::tableOfTempo() const
{
    if (tempoInForce == UsualTempo)
        return HighScoreTable(start.levelFolder, start.fromCdRom);
    // A test game enters no table, and leaves no folder for one behind.
    const std::optional<FilePath> folder = start.playerFolder && start.entersHighScores && !daily
                                               ? tempoHighScoreFolder(*start.playerFolder, tempoInForce, levelChecksum)
                                               : std::nullopt;
    return HighScoreTable::atTempo(tempoInForce, folder);
}

void GameSession::chooseSettings()
{
    std::optional<GameSettings> answer;
    holdStepTimerDuring([&] { answer = view.askSettings(chosen); });
    if (!answer)
        return;
    chosen = *answer;
    if (watching) {
        watching->playerOptions = chosen.playOptions();
    } else {
        if (gameState.GameInPlay && chosen.playOptions() != rules.playOptions())
            recording.record(PlayEvent::chosen(chosen.playOptions()));
        rules.setPlayOptions(chosen.playOptions());
    }
    if (!gameState.GameInPlay && !watching)
        takeChosenTempo();
    if (!chosen.rematchGhost)
        dropGhost();
    view.playSound(sound, chosen.volume);
    if (!chosen.fullScreen)
        view.showAtScale(chosen.scale);
    keepSettings();
}

void GameSession::watchKeptGame()
{
    const std::optional<replay::ReplayArchive> &games = recording.games();
    const std::vector<KeptGame> kept = games ? listKeptGames(*games, levelBytes) : std::vector<KeptGame>{};
    std::optional<KeptGameChoice> choice;
    holdStepTimerDuring([&] { choice = view.askKeptGame(kept); });
    if (!choice || !games)
        return;
    const std::optional<WatchRefusal> why =
        choice->rematch ? rematchKeptGame(choice->name) : watchFile(games->fileOf(choice->name));
    if (why)
        view.refuseKeptGame(*why);
}

std::optional<WatchRefusal> GameSession::watchFile(const FilePath &file)
{
    return playFile(file, [this](const replay::Replay &watched) { return watch(watched); });
}

std::optional<WatchRefusal> GameSession::rematchKeptGame(const QByteArray &name)
{
    const std::optional<replay::ReplayArchive> &games = recording.games();
    if (!games)
        return WatchRefusal{.unreadable = replay::ReadFault::Unreadable, .line = 0, .reason = {}};
    return playFile(games->fileOf(name), [&](const replay::Replay &answered) { return rematch(answered, name); });
}

replay::ReplayRefusal GameSession::rematch(const replay::Replay &answered, const QByteArray &answeredName)
{
    const replay::ReplayRefusal refusal = replay::checkReplay(answered.header, levelChecksum, gameState.LastLevel);
    if (refusal != replay::ReplayRefusal::None)
        return refusal;
    entered([&] {
        if (watching)
            endWatching();
        answering = Answered{.name = answeredName, .seed = answered.header.seed};
        rematchGhost.reset();
        if (chosen.rematchGhost)
            rematchGhost = std::make_unique<RematchGhost>(parseLevelBytes(levelBytes).records, answered);
        rules.NewGameAt(answered.header.start);
        showGhost();
    });
    return replay::ReplayRefusal::None;
}

std::optional<WatchRefusal> GameSession::playFile(
    const FilePath &file, const std::function<replay::ReplayRefusal(const replay::Replay &)> &play)
{
    const replay::ReplayReading reading = readReplayFile(file);
    WatchRefusal why{.unreadable = reading.fault, .line = reading.line, .reason = reading.error};
    if (why.unreadable != replay::ReadFault::None)
        return why;
    why.refusal = play(reading.replay);
    why.start = reading.replay.header.start;
    if (why.refusal == replay::ReplayRefusal::None)
        return std::nullopt;
    return why;
}

void GameSession::noteProgress(const std::function<void(SetProgress &)> &note)
{
    if (!setProgress || watching)
        return;
    note(*setProgress);
    if (const QString error = setProgress->save(); !error.isEmpty())
        QTextStream(stderr) << "Tarso: " << error << '\n';
}

void GameSession::chooseLevel()
{
    std::optional<int> level;
    holdStepTimerDuring([&] { level = view.askReachedLevel(setProgress->reachedLevels(gameState.LastLevel)); });
    if (level)
        startGameAt(*level);
}

void GameSession::offerDailyLevel()
{
    const DailyResults results(*start.playerFolder);
    const QDate today = start.today();
    // A week and a half: the last Sunday's hard level beside this week's.
    constexpr int DaysListed = 10;
    bool play = false;
    holdStepTimerDuring([&] { play = view.askDailyLevel(results.result(today), results.lastDays(today, DaysListed)); });
    if (play)
        playDailyLevel();
}

bool GameSession::playDailyLevel()
{
    bool started = false;
    entered([&] {
        if (!isEnabled(GameCommand::DailyLevel)) {
            view.refuseDailyLevel(QCoreApplication::translate(
                "DailyLevel", "Ohne Datenordner des Spielers gibt es kein Level des Tages."));
            return;
        }
        if (daily)
            leaveDailyLevel();
        const DailyResults results(*start.playerFolder);
        const QDate day = start.today();
        QString why;
        const std::optional<LevelFileReading> reading = dailyLevelFile(results, day, why);
        const LevelFolder games = results.replayFolder(day);
        if (!reading) {
            view.refuseDailyLevel(why);
            return;
        }
        if (watching)
            endWatching();
        dropGhost();
        view.setStepTimer(false);
        daily = DailyGame{.day = day, .setFolder = start.levelFolder, .setReplays = recording.games()};
        // The set's game in play, if any, is kept as far as it went, in the set's archive.
        recording.keepIn(games.problem.isEmpty() ? std::optional(replay::ReplayArchive(games.path)) : std::nullopt,
                         games.problem);
        takeLevels(*reading);
        takeLowestHighScore();
        view.updateCommands();
        started = rules.NewGameAt(1);
    });
    return started;
}

std::optional<LevelFileReading> GameSession::dailyLevelFile(const DailyResults &results, QDate day, QString &why)
{
    const LevelFolder folder = results.dayFolder(day);
    if (!folder.problem.isEmpty()) {
        why = folder.problem;
        return std::nullopt;
    }
    const FilePath file = folder.path.entry(LevelFileName);
    LevelFileReading reading = readLevelFile(file);
    if (!reading.error.isEmpty()) {
        // Not made yet, or damaged since: the day's request makes the same level again.
        view.showDailyMaking(true);
        const generator::GenerationResult made = start.makeDailyLevel(day);
        view.showDailyMaking(false);
        if (!made.level) {
            why = made.failure;
            return std::nullopt;
        }
        const std::array<TLevel, 2> records{generator::blankTitle(), *made.level};
        if (const QString error = writeLevelFile(file, records); !error.isEmpty()) {
            why = error;
            return std::nullopt;
        }
        reading = readLevelFile(file);
    }
    if (!reading.error.isEmpty() || !reading.contents.playableByGame()) {
        why = reading.error.isEmpty() ? QCoreApplication::translate("DailyLevel", "Das Level des Tages ist beschädigt.")
                                      : reading.error;
        return std::nullopt;
    }
    return reading;
}

void GameSession::leaveDailyLevel()
{
    const DailyGame left = *std::exchange(daily, std::nullopt);
    recording.finish();
    if (recording.lastKept()) {
        QString error;
        if (!DailyResults(*start.playerFolder).noteScore(left.day, gameState.Score, *recording.lastKept(), error))
            QTextStream(stderr) << "Tarso: " << error << '\n';
    }
    recording.keepIn(left.setReplays, {});
    // The set's file was played before, so it reads again; where it was taken meanwhile, the
    // game of the day's levels stay until another set is chosen.
    takeLevels(readLevelFile(left.setFolder.entry(LevelFileName)));
    scores = tableOfTempo();
    if (const QString error = readHighScores(); !error.isEmpty())
        QTextStream(stderr) << "Tarso: " << error << '\n';
    // A game of the day left in play ends here: the board holds the set's levels now.
    if (gameState.GameInPlay)
        rules.ShowTitle();
    view.updateCommands();
}

// A game in play is the player's to leave, as a new game leaves it.
bool GameSession::leaveGameInPlay()
{
    if (!gameState.GameInPlay || watching)
        return true;
    bool leave = false;
    holdStepTimerDuring([&] { leave = view.confirmLeavingGame(); });
    return leave;
}

void GameSession::openLevelSetFile()
{
    std::optional<FilePath> file;
    holdStepTimerDuring([&] { file = view.askLevelSetFile(); });
    if (file)
        openLevelSet(*file);
}

void GameSession::openLevelSet(const FilePath &file)
{
    if (!isEnabled(GameCommand::OpenLevelSet) || !leaveGameInPlay())
        return;
    const LevelSetChange made = LevelSets(*start.playerFolder).importSet(file);
    if (!made.refusal.isEmpty()) {
        view.refuseLevelSet(made.refusal);
        return;
    }
    playSet(made.set);
}

void GameSession::manageLevelSets()
{
    const LevelSets sets(*start.playerFolder);
    QString problem = start.installedSets ? sets.takeInInstalledSets(*start.installedSets) : QString();
    for (bool done = false; !done;) {
        std::optional<LevelSetAction> action;
        holdStepTimerDuring([&] { action = view.askLevelSets(setEntries(sets), problem); });
        if (!action)
            return;
        problem = doToSet(sets, *action, done);
    }
}

std::vector<LevelSetEntry> GameSession::setEntries(const LevelSets &sets) const
{
    std::vector<LevelSetEntry> entries;
    for (const LevelSet &set : sets.list()) {
        LevelSetEntry entry{.set = set, .inPlay = set.folder == start.levelFolder};
        if (set.damage.isEmpty()) {
            entry.highestReached =
                SetProgress::load(*start.playerFolder, set.checksum).progress.highestReached(set.levels);
            HighScoreTable table(set.folder, true);
            table.read();
            entry.bestScore = table.list().Scores.front();
        }
        entries.push_back(entry);
    }
    return entries;
}

QString GameSession::doToSet(const LevelSets &sets, const LevelSetAction &action, bool &done)
{
    const QList<LevelSet> listed = sets.list();
    const auto found = std::find_if(listed.begin(), listed.end(), [&](const LevelSet &set) {
        return set.name == action.name;
    });
    if (found == listed.end())
        return QCoreApplication::translate("LevelSets", "Den Levelsatz gibt es nicht mehr.");
    const LevelSet &set = *found;
    const bool inPlay = set.folder == start.levelFolder;
    switch (action.kind) {
    case LevelSetAction::Kind::Play:
        if (!set.damage.isEmpty())
            return set.damage;
        if (!inPlay && leaveGameInPlay())
            playSet(set);
        done = true;
        return {};
    case LevelSetAction::Kind::Rename: {
        if (inPlay && gameState.GameInPlay)
            return QCoreApplication::translate("LevelSets", "Der Levelsatz wird gerade gespielt.");
        const LevelSetChange renamed = sets.rename(set.name, action.newName);
        if (!renamed.refusal.isEmpty())
            return renamed.refusal;
        if (inPlay)
            playSet(renamed.set);
        return {};
    }
    case LevelSetAction::Kind::Remove:
        if (inPlay)
            return QCoreApplication::translate("LevelSets",
                                               "Der Levelsatz wird gerade gespielt; wähle vorher einen anderen.");
        return sets.remove(set.name);
    case LevelSetAction::Kind::SaveCopy: return LevelSets::saveCopy(set, action.target);
    case LevelSetAction::Kind::Edit:
        view.editLevelSet(set.folder);
        done = true;
        return {};
    }
    return {};
}

bool GameSession::playSet(const LevelSet &set)
{
    const LevelFileReading reading = readLevelFile(set.levelFile());
    if (!reading.error.isEmpty() || !reading.contents.playableByGame())
        return false;
    if (watching)
        endWatching();
    dropGhost();
    view.setStepTimer(false);
    const LevelFolder games = LevelSets::replayFolder(set);
    // The game in play is kept as far as it went, in the archive it was recorded in.
    recording.keepIn(games.problem.isEmpty() ? std::optional(replay::ReplayArchive(games.path)) : std::nullopt,
                     games.problem);
    takeLevels(reading);
    start.levelFolder = set.folder;
    scores = tableOfTempo();
    if (const QString error = readHighScores(); !error.isEmpty())
        view.refuseLevelSet(error);
    rules.ShowTitle();
    chosen.levelSet = set.name;
    keepSettings();
    view.updateCommands();
    return true;
}

void GameSession::toggleFullScreen()
{
    requestPause();
    setFullScreen(!chosen.fullScreen);
    keepSettings();
}

void GameSession::setFullScreen(bool on)
{
    chosen.fullScreen = on;
    view.showFullScreen(on);
}

void GameSession::toggleSound()
{
    sound = !sound;
    chosen.soundOn = sound;
    view.playSound(sound, chosen.volume);
    keepSettings();
}

// A settings file that cannot be written leaves the game as it is; the choices hold until the
// game ends.
void GameSession::keepSettings()
{
    chosen.write(start.settingsFile);
}

// A command key is the window's alone, answered by its shortcut: pressed during a pause it must
// not resume it.
void GameSession::pressKey(const GameInput &pressed)
{
    if (commandOfKey(pressed.key, pressed.modifiers))
        return;
    // While a replay is watched its keys are the watch's, and no other reaches the game.
    if (watching) {
        watchKey(pressed.key);
        return;
    }
    giveKey(gameKeyOf(pressed));
}

int GameSession::gameKeyOf(const GameInput &pressed) const
{
    return chosen.ownKeys.gameKeyAt(pressed.scanCode)
        .value_or(keyCodeFor(pressed.key, pressed.modifiers.testFlag(Qt::KeypadModifier)));
}

// Each input is written down for the game's replay as the rules take it.
void GameSession::giveKey(int code)
{
    if (rules.takesKey())
        recording.record(PlayEvent::key(code));
    rules.FormKeyDown(code);
}

// Only a pause the rules take is written down: while a dialog holds the step timer, it is
// stopped behind the rules' back, and they let the request pass.
void GameSession::requestPause()
{
    if (watching) {
        holdWatch(true);
        return;
    }
    if (rules.takesPause())
        recording.record(PlayEvent::pause());
    rules.RequestPause();
}

void GameSession::step()
{
    recording.record(PlayEvent::tick());
    rules.SchrittTimer();
    if (gameState.GameInPlay) {
        stepGhost();
        return;
    }
    dropGhost();
    if (daily) {
        leaveDailyLevel();
        return;
    }
    recording.finish();
    // A game ends in its last level: completed there with lives left, or lost.
    const qint32 points = gameState.Score - gameState.LevelStartScore;
    noteProgress([&](SetProgress &progress) {
        if (gameState.Lives > 0)
            progress.levelCompleted(gameState.LevelNo, points);
        else
            progress.gameLost(gameState.LevelNo, points);
    });
}

void GameSession::stepGhost()
{
    if (!rematchGhost)
        return;
    rematchGhost->step();
    showGhost();
}

// The worm shows where the player's worm is, on the same level; the score whatever it plays.
void GameSession::showGhost()
{
    if (!rematchGhost) {
        view.showGhost({}, std::nullopt);
        return;
    }
    const bool sameLevel = rematchGhost->level() == gameState.LevelNo;
    view.showGhost(sameLevel ? rematchGhost->worm() : QList<CellTile>{}, rematchGhost->score());
}

void GameSession::dropGhost()
{
    if (!rematchGhost)
        return;
    rematchGhost.reset();
    showGhost();
}

void GameSession::watchStep()
{
    const bool eventsLeft = watching->playStep(rules, *this);
    if (!eventsLeft || !gameState.GameInPlay)
        endWatching();
}

void GameSession::watchKey(int qtKey)
{
    if (const std::optional<int> speed = ReplayWatch::speedOfKey(qtKey)) {
        watching->setSpeed(*speed);
        view.setStepInterval(watching->stepMilliseconds());
        view.showWatching(*speed);
    } else if (qtKey == Qt::Key_Space) {
        holdWatch(!watching->held);
    } else if (qtKey == Qt::Key_Escape) {
        endWatching();
    }
}

// Held, the watch shows PAUSE over whatever the watched game showed, and shows that again after.
void GameSession::holdWatch(bool held)
{
    if (held == watching->held)
        return;
    watching->held = held;
    if (held) {
        watching->bannerBeforeHold = shownBanner;
        view.setStepTimer(false);
        showBanner(Banner::Pause);
    } else {
        showBanner(watching->bannerBeforeHold);
        view.setStepTimer(true);
    }
}

void GameSession::endWatching()
{
    const PlayOptions playerOptions = watching->playerOptions;
    const bool ended = !gameState.GameInPlay;
    watching.reset();
    view.setStepTimer(false);
    // The player's game was kept as the watch began: a tempo chosen meanwhile is in force now.
    takeChosenTempo();
    view.setStepInterval(stepInterval());
    view.showWatching(std::nullopt);
    rules.setPlayOptions(playerOptions);
    if (!ended)
        rules.ShowTitle();
}

void GameSession::drawTile(int cell, Tile tile, bool onScreen)
{
    view.drawTile(cell, tile, onScreen);
}

void GameSession::paintBoard()
{
    view.paintBoard();
}

void GameSession::showTime(int seconds)
{
    view.showTime(seconds);
}

void GameSession::showLevelNo(int level)
{
    view.showLevelNo(level);
}

void GameSession::showLives(int lives)
{
    view.showLives(lives);
}

void GameSession::showScore(int score)
{
    view.showScore(score);
}

void GameSession::showBanner(Banner banner)
{
    shownBanner = banner;
    view.showBanner(banner);
}

void GameSession::showWaitingHint(bool shown)
{
    view.showWaitingHint(shown);
}

void GameSession::showCountdown(int number)
{
    view.showCountdown(number);
}

void GameSession::setStepTimer(bool enabled)
{
    if (watching)
        watching->stepTimer = enabled;
    else
        view.setStepTimer(enabled);
}

bool GameSession::stepTimerEnabled() const
{
    return watching ? watching->stepTimer : view.stepTimerEnabled();
}

void GameSession::announce(GameEvent event)
{
    view.announce(event);
}

// Each game gets a seed of its own, so that its replay names it; a watched one has its own.
void GameSession::newGameStarts()
{
    if (watching) {
        rules.seedRandom(watching->header().seed);
        return;
    }
    takeChosenTempo();
    noteProgress([this](SetProgress &progress) { progress.gameStarted(gameState.LevelNo); });
    // A rematch takes the seed of the game it answers, so that the same food comes as it came;
    // any other game leaves the ghost of one behind.
    const std::optional<Answered> answered = std::exchange(answering, std::nullopt);
    if (!answered)
        dropGhost();
    const quint32 seed = answered ? answered->seed : start.newSeed();
    rules.seedRandom(seed);
    recording.start({.levels = levelChecksum,
                     .start = gameState.LevelNo,
                     .seed = seed,
                     .options = rules.playOptions(),
                     .tempo = tempoInForce,
                     .answers = answered ? answered->name : QByteArray()});
}

std::optional<QString> GameSession::askPassword()
{
    return view.askPassword();
}

void GameSession::showDeathReason(quint8 reason)
{
    if (!watching)
        view.showDeathReason(reason);
}

void GameSession::showLevelResult(int nextLevel, qint32 points, const QString &nextPassword)
{
    if (watching)
        return;
    noteProgress([&](SetProgress &progress) { progress.levelCompleted(nextLevel - 1, points); });
    view.showLevelResult(nextLevel, points, nextPassword);
}

qint32 GameSession::enterHighScore(qint32 score, int level)
{
    if (!watching) {
        // The replay proves the entry: it is kept for good before the table can save it.
        recording.keepForGood();
        view.takeHighScoreName(scores.insert(score, level));
    }
    return scores.lowest();
}

} // namespace tarso::game
