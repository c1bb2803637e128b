// SPDX-License-Identifier: GPL-3.0-or-later

// The game below its window: every game recorded as the rules took it and played again exactly,
// kept games watched by their own keys, and the commands around the rules.

#include "cellcodes.h"
#include "commandkeys.h"
#include "filesizelimit.h"
#include "gameclock.h"
#include "gamesession.h"
#include "highscorefixtures.h"
#include "keycodes.h"
#include "levelfile.h"
#include "levelfixtures.h"
#include "ordinaryuser.h"
#include "replayarchive.h"
#include "replayedboards.h"
#include "replayreader.h"
#include "scriptedsessionview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <cerrno>

using namespace tarso;
using namespace tarso::game;

namespace {

// The cell before the worm of level 1 and 2, which heads left.
constexpr int Front = 262;

using test::Board;

} // namespace

Q_DECLARE_METATYPE(tarso::game::StepTempo)

class GameSessionTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void replayPlaysTheGameAsItWasPlayed_data();
    void replayPlaysTheGameAsItWasPlayed();
    void oldGamesGoAndHighScoreGamesStay();
    void watchingPlaysTheGameAgainAndLeavesTheHighScores();
    void watchingTakesItsKeysAndNoOther();
    void watchHeldForADialogPlaysOnAsRecorded();
    void watchRefusesWhatCannotBePlayed_data();
    void watchRefusesWhatCannotBePlayed();
    void keptGamesAreListedAsTheyEnded();
    void commandKeysNeverReachTheRules();
    void commandsHoldTheStepTimerAroundTheirDialogs_data();
    void commandsHoldTheStepTimerAroundTheirDialogs();
    void controllersStartPausesInPlayAndBeginsAGameOtherwise();
    void focusLossPausesOnlyWhenChosen_data();
    void focusLossPausesOnlyWhenChosen();
    void ownKeysAreRecordedAsTheKeysTheyStandFor_data();
    void ownKeysAreRecordedAsTheKeysTheyStandFor();
    void testGameEntersNoHighScore_data();
    void testGameEntersNoHighScore();
    void eachTempoStepsAtItsOwnPaceAndTheClockByTheSteps_data();
    void eachTempoStepsAtItsOwnPaceAndTheClockByTheSteps();
    void tempoChosenInPlayComesWithTheNextGame();
    void eachTempoEntersATableOfItsOwn_data();
    void eachTempoEntersATableOfItsOwn();
    void stepsAreWrittenASecondAtATime_data();
    void stepsAreWrittenASecondAtATime();
    void highScoreGameIsKeptForGoodBeforeTheTableTakesIt();
    void gameInPlayIsNotPrunedByAnotherWindow();
    void recordingThatFailsIsToldOnceAndLeavesNoFile_data();
    void recordingThatFailsIsToldOnceAndLeavesNoFile();
    void rematchStartsWithTheAnsweredGamesFood_data();
    void rematchStartsWithTheAnsweredGamesFood();
    void ghostIsTheAnsweredGamesWormAtEveryTick_data();
    void ghostIsTheAnsweredGamesWormAtEveryTick();
    void ghostNeverChangesThePlayersGame_data();
    void ghostNeverChangesThePlayersGame();
    void rematchRefusesWhatCannotBePlayed_data();
    void rematchRefusesWhatCannotBePlayed();
    void rematchIsOfferedOnceAGameIsKept();

private:
    // Tarso.dat with `front` before the worm of `level` and `behind` after it.
    void writeLevels(int level, int front, int behind);
    std::unique_ptr<GameSession> newSession(bool entersHighScores = true);
    std::unique_ptr<GameSession> sessionOn(test::ScriptedSessionView &shownIn,
                                           std::optional<replay::ReplayArchive> replays,
                                           const QString &whyNoReplays = {}, bool entersHighScores = true);
    QByteArray bytesOf(const QByteArray &name) const { return test::fileBytes(archive().fileOf(name).text()); }
    // Runs "k38 t p t" scripts: kN a key (37..40 the cursor keys, 87 W), sN the key at the scan
    // code N, t a tick while the step timer runs, p the window losing the focus, o the settings
    // dialog answered with the preset of own keys for W, A, S, D and P, c answered with the start
    // pause as a countdown. The boards after the start and each tick.
    QList<Board> play(GameSession &session, const QString &moves);
    QList<Board> playGame(int level, int front, int behind, const QString &moves);
    QString pathOf(const QString &name) const { return directory.filePath(name); }
    // The settings of init() at `tempo`.
    void chooseTempo(StepTempo tempo);
    replay::ReplayArchive archive() const { return replay::ReplayArchive(pathOf(QStringLiteral("replays"))); }
    // The game of `moves` played from `level` and kept; its name in the archive.
    QByteArray keptGame(int level, int front, int behind, const QString &moves);
    // The rematch of the kept game `answered` with the ghost shown or not, played by `moves`: the
    // boards after its start and each tick, and its replay.
    std::pair<QList<Board>, replay::Replay> playRematch(const QByteArray &answered, bool ghostShown,
                                                       const QString &moves);

    QTemporaryDir directory;
    test::ScriptedSessionView view;
    quint32 nextSeed = 1;
    // The player's folder the sessions get; none unless a test gives one.
    std::optional<FilePath> playerFolder;
};

void GameSessionTest::init()
{
    view = test::ScriptedSessionView();
    playerFolder.reset();
    QDir(pathOf(QStringLiteral("player"))).removeRecursively();
    QFile::remove(pathOf(QStringLiteral("player")));
    QDir(pathOf(QStringLiteral("replays"))).removeRecursively();
    QFile::remove(pathOf(QStringLiteral("replays")));
    QVERIFY(QDir().mkpath(pathOf(QStringLiteral("replays"))));
    QFile::remove(pathOf(QStringLiteral("TarsoScore.dat")));
    // The window's losing the focus (p in the scripts) pauses, as the player may choose.
    GameSettings pausing;
    pausing.pauseOnFocusLoss = true;
    QVERIFY(pausing.write(pathOf(QStringLiteral("tarso.ini"))));
}

void GameSessionTest::chooseTempo(StepTempo tempo)
{
    GameSettings settings = GameSettings::read(pathOf(QStringLiteral("tarso.ini")));
    settings.tempo = tempo;
    QVERIFY(settings.write(pathOf(QStringLiteral("tarso.ini"))));
}

void GameSessionTest::writeLevels(int level, int front, int behind)
{
    std::vector<TLevel> levels = test::decoratedTitleAndTwoLevels();
    levels[std::size_t(level)].cell(Front) = quint8(front);
    levels[std::size_t(level)].cell(Front - 1) = quint8(behind);
    QCOMPARE(writeLevelFile(pathOf(QStringLiteral("Tarso.dat")), levels), QString());
}

std::unique_ptr<GameSession> GameSessionTest::newSession(bool entersHighScores)
{
    return sessionOn(view, archive(), {}, entersHighScores);
}

std::unique_ptr<GameSession> GameSessionTest::sessionOn(test::ScriptedSessionView &shownIn,
                                                        std::optional<replay::ReplayArchive> replays,
                                                        const QString &whyNoReplays, bool entersHighScores)
{
    auto session =
        std::make_unique<GameSession>(shownIn, GameSession::Start{.levelFolder = directory.path(),
                                                                  .entersHighScores = entersHighScores,
                                                                  .settingsFile = pathOf(QStringLiteral("tarso.ini")),
                                                                  .replays = std::move(replays),
                                                                  .whyNoReplays = whyNoReplays,
                                                                  .newSeed = [this] { return nextSeed++; },
                                                                  .playerFolder = playerFolder,
                                                                  .installedSets = std::nullopt});
    if (!session->loadLevels())
        return nullptr;
    session->showTitle();
    session->readHighScores();
    return session;
}

QList<Board> GameSessionTest::play(GameSession &session, const QString &moves)
{
    QList<Board> played{session.state().Board};
    for (const QString &move : moves.split(u' ', Qt::SkipEmptyParts)) {
        if (move == u"t") {
            if (!view.stepTimerEnabled())
                continue;
            session.input(GameInput::tick());
            played.append(session.state().Board);
        } else if (move == u"p") {
            session.input(GameInput::pause());
        } else if (move == u"o" || move == u"c") {
            GameSettings answer = session.settings();
            if (move == u"o")
                answer.ownKeys = OwnKeys::letterPreset();
            else
                answer.startPause = answer.startCountdown = true;
            view.settingsAnswer = answer;
            session.command(GameCommand::Settings);
        } else if (move.startsWith(u's')) {
            // A Cyrillic layout's key, as Qt names a letter: by its capital's code point (Ц).
            constexpr int CyrillicTse = 0x0426;
            session.input(GameInput::pressed(CyrillicTse, Qt::NoModifier, move.mid(1).toUInt()));
        } else {
            const int code = move.mid(1).toInt();
            const int qtKey = code == 37 ? Qt::Key_Left : code == 38 ? Qt::Key_Up : code == 39 ? Qt::Key_Right
                            : code == 40 ? Qt::Key_Down : code;
            session.input(GameInput::pressed(qtKey, Qt::NoModifier));
        }
    }
    return played;
}

QList<Board> GameSessionTest::playGame(int level, int front, int behind, const QString &moves)
{
    writeLevels(level, front, behind);
    const std::unique_ptr<GameSession> session = newSession();
    if (!session || !session->startGameAt(level))
        return {};
    QList<Board> played = play(*session, moves);
    session->close();
    return played;
}

void GameSessionTest::replayPlaysTheGameAsItWasPlayed_data()
{
    QTest::addColumn<int>("level");     // the game starts at it: 1, or 2, the last
    QTest::addColumn<int>("front");     // what the worm meets first, again after each death
    QTest::addColumn<int>("behind");    // and in the cell after it
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("highScore");

    QTest::newRow("turns and a pause, left in play") << 1 << int(Floor) << int(Floor)
                                                     << QStringLiteral("k38 t t k37 t p t k39 t t") << false << false;
    QTest::newRow("three deaths to the game over") << 1 << int(Poison) << int(Floor) << QStringLiteral("t t t t")
                                                   << true << false;
    QTest::newRow("an apple a life, a high score") << 1 << int(Apple) << int(Poison)
                                                   << QStringLiteral("t t t t t t") << true << true;
    QTest::newRow("the last level completed, a high score") << 2 << int(Exit) << int(Floor) << QStringLiteral("t t")
                                                            << true << true;
    QTest::newRow("the exit, and on at the next level") << 1 << int(Exit) << int(Floor)
                                                        << QStringLiteral("t t k40 t t") << false << false;
    // The key at W's place steers only once it is chosen; the replay holds the key it stands for.
    QTest::newRow("own keys chosen in the middle of the game")
        << 1 << int(Floor) << int(Floor) << QStringLiteral("s25 t o t s25 t s38 t s33 t t k38 t") << false << false;
    // Chosen in play, the countdown holds the start after the death for its twelve ticks, and the
    // key pressed during it is the first step's; the replay knows it from then on.
    QTest::newRow("the countdown chosen in the middle of the game")
        << 1 << int(Poison) << int(Floor) << QStringLiteral("c t k40 t t t t t t t t t t t t t k37 t t") << false
        << false;
}

void GameSessionTest::replayPlaysTheGameAsItWasPlayed()
{
    QFETCH(int, level);
    QFETCH(int, front);
    QFETCH(int, behind);
    QFETCH(QString, moves);
    QFETCH(bool, over);
    QFETCH(bool, highScore);

    writeLevels(level, front, behind);
    std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session);
    QVERIFY(session->startGameAt(level));
    const QList<Board> played = play(*session, moves);
    const GameState ended = session->state();
    QCOMPARE(!ended.GameInPlay, over);
    session->close();
    session.reset();

    test::verifyTheOneGameKept(archive(), test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))), level, highScore,
                               ended, over, played);
}

void GameSessionTest::oldGamesGoAndHighScoreGamesStay()
{
    QList<QByteArray> before;
    for (int n = 0; n < replay::ReplayArchive::KeptGames + 5; ++n)
        before.append(QStringLiteral("20000101-0000%1-000.replay").arg(n, 2, 10, QLatin1Char('0')).toLatin1());
    before.append(QByteArrayLiteral("19990101-000000-000-highscore.replay"));
    for (const QByteArray &name : before) {
        QFile file(archive().fileOf(name).text());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    writeLevels(1, Floor, Floor);
    {
        const std::unique_ptr<GameSession> session = newSession();
        QVERIFY(session->startGameAt(1));
    } // left in play: kept as far as it went

    const QList<QByteArray> kept = archive().names();
    QCOMPARE(kept.size(), replay::ReplayArchive::KeptGames + 1);
    QVERIFY(kept.first().startsWith(
        QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("yyyyMMdd")).toLatin1()));
    QCOMPARE(kept.last(), before.last());
    // The oldest six ordinary games went.
    for (int n = 0; n < 6; ++n)
        QVERIFY(!kept.contains(before[n]));
}

// The watched game shows the board the played one showed at every step, passes its dialogs by,
// and leaves the high-score table as it is.
void GameSessionTest::watchingPlaysTheGameAgainAndLeavesTheHighScores()
{
    const QList<Board> played = playGame(1, Apple, Poison, QStringLiteral("t t t t t t"));
    QCOMPARE(played.size(), 7);
    QVERIFY(view.shown.contains(QStringLiteral("highscore:1")));
    const replay::Replay recorded = test::newestReplay(archive());
    QVERIFY(!recorded.events.empty());

    view = test::ScriptedSessionView();
    const std::unique_ptr<GameSession> session = newSession();
    const THighScoreList scoresBefore = session->highScores().list();
    QCOMPARE(session->watch(recorded), replay::ReplayRefusal::None);
    QVERIFY(session->isWatching());
    QCOMPARE(view.watchingAt, 1);
    QList<Board> watched{session->state().Board};
    while (session->isWatching()) {
        QVERIFY(view.stepTimerEnabled());
        session->input(GameInput::tick());
        watched.append(session->state().Board);
    }
    QCOMPARE(watched, played);
    QCOMPARE(session->state().Score, 150);
    QVERIFY(!session->state().GameInPlay);
    QCOMPARE(view.panel.banner, Banner::GameOver);
    QCOMPARE(view.watchingAt, std::nullopt);
    QCOMPARE(view.shown, QStringList());
    QVERIFY(session->highScores().list() == scoresBefore);
    QVERIFY(!QFile::exists(pathOf(QStringLiteral("TarsoScore.dat"))));
    // Watching records nothing.
    session->close();
    QCOMPARE(archive().names().size(), 1);
}

void GameSessionTest::watchingTakesItsKeysAndNoOther()
{
    const QList<Board> played = playGame(1, Floor, Floor, QStringLiteral("t t t t t t t t"));
    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(session->watch(test::newestReplay(archive())), replay::ReplayRefusal::None);
    QCOMPARE(view.interval, 250);
    QList<Board> watched{session->state().Board};
    for (const Qt::Key key : {Qt::Key_2, Qt::Key_Up, Qt::Key_4, Qt::Key_Left, Qt::Key_1, Qt::Key_Down}) {
        session->input(GameInput::pressed(key, Qt::NoModifier));
        session->input(GameInput::tick());
        watched.append(session->state().Board);
    }
    // A controller steers nothing either.
    session->input(GameInput::gameKey(KeyUp));
    session->input(GameInput::tick());
    watched.append(session->state().Board);
    // The steering keys steered nothing: the worm went on as it was played.
    QCOMPARE(watched, played.first(8));
    QCOMPARE(session->watchSpeed(), 1);
    session->input(GameInput::pressed(Qt::Key_4, Qt::NoModifier));
    QCOMPARE(view.interval, 62);
    QCOMPARE(view.watchingAt, 4);
    session->input(GameInput::pressed(Qt::Key_Space, Qt::NoModifier));
    QVERIFY(!view.stepTimerEnabled());
    QCOMPARE(view.panel.banner, Banner::Pause);
    session->input(GameInput::pressed(Qt::Key_Space, Qt::NoModifier));
    QVERIFY(view.stepTimerEnabled());
    QCOMPARE(view.panel.banner, Banner::Hidden);
    session->input(GameInput::pressed(Qt::Key_Escape, Qt::NoModifier));
    QVERIFY(!session->isWatching());
    QCOMPARE(view.watchingAt, std::nullopt);
    QCOMPARE(view.interval, 250);
    QVERIFY(!session->state().GameInPlay);
    QCOMPARE(int(session->state().LevelNo), 0);
    QVERIFY(!view.stepTimerEnabled());
}

// The menu opened during a watch holds it; a dialog opened from the menu then must not take the
// watched game's own step timer with it.
void GameSessionTest::watchHeldForADialogPlaysOnAsRecorded()
{
    const QList<Board> played = playGame(1, Floor, Floor, QStringLiteral("t t t t t t"));
    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(session->watch(test::newestReplay(archive())), replay::ReplayRefusal::None);
    QList<Board> watched{session->state().Board};
    session->input(GameInput::tick());
    watched.append(session->state().Board);
    session->input(GameInput::pause());
    QVERIFY(!view.stepTimerEnabled());
    session->command(GameCommand::HighScores);
    session->command(GameCommand::Info);
    QVERIFY(!view.stepTimerEnabled());
    session->input(GameInput::pressed(Qt::Key_Space, Qt::NoModifier));
    // The last step of a game left in play leaves the watch for the title picture.
    while (watched.size() < played.size() - 1) {
        QVERIFY(view.stepTimerEnabled());
        session->input(GameInput::tick());
        watched.append(session->state().Board);
    }
    QCOMPARE(watched, played.first(played.size() - 1));
}

void GameSessionTest::watchRefusesWhatCannotBePlayed_data()
{
    QTest::addColumn<bool>("otherFile");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("refusal");

    QTest::newRow("another level file") << true << 1 << int(replay::ReplayRefusal::OtherLevelFile);
    QTest::newRow("a level the file lacks") << false << 3 << int(replay::ReplayRefusal::StartLevelMissing);
    QTest::newRow("no level 0") << false << 0 << int(replay::ReplayRefusal::StartLevelMissing);
}

void GameSessionTest::watchRefusesWhatCannotBePlayed()
{
    QFETCH(bool, otherFile);
    QFETCH(int, start);
    QFETCH(int, refusal);
    playGame(1, Floor, Floor, QStringLiteral("t"));
    replay::Replay recorded = test::newestReplay(archive());
    recorded.header.start = start;
    if (otherFile)
        writeLevels(1, Apple, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(int(session->watch(recorded)), refusal);
    QVERIFY(!session->isWatching());
    QVERIFY(!session->state().GameInPlay);
    QVERIFY(!view.stepTimerEnabled());
}

void GameSessionTest::keptGamesAreListedAsTheyEnded()
{
    playGame(1, Floor, Floor, QStringLiteral("t"));
    // Named as older than any game played now, however fast the next one follows.
    const QByteArray otherFileGame = "20100101-000000-000.replay";
    QVERIFY(QFile::rename(archive().fileOf(archive().names().first()).text(), archive().fileOf(otherFileGame).text()));
    playGame(1, Apple, Poison, QStringLiteral("t t t t t t")); // another Tarso.dat now
    QFile damaged(archive().fileOf("20000101-000000-000.replay").text());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    QVERIFY(damaged.write("no replay\n") > 0);
    damaged.close();

    view = test::ScriptedSessionView();
    const std::unique_ptr<GameSession> session = newSession();
    view.keptGameChosen = false;
    session->command(GameCommand::WatchReplay);
    QCOMPARE(view.shown, QStringList{QStringLiteral("kept:3")});
    QCOMPARE(view.keptGames.size(), 3u);
    const KeptGame &newest = view.keptGames[0];
    QCOMPARE(newest.kind, KeptGame::Kind::Watchable);
    QCOMPARE(newest.start, 1);
    QCOMPARE(newest.score, 150);
    QVERIFY(newest.highScore);
    QCOMPARE(newest.began.date(), QDate::currentDate());
    QCOMPARE(view.keptGames[1].name, otherFileGame);
    QCOMPARE(view.keptGames[1].kind, KeptGame::Kind::OtherLevelFile);
    QCOMPARE(view.keptGames[2].kind, KeptGame::Kind::Damaged);
    QVERIFY(!session->isWatching());

    view.keptGameChosen = true;
    session->command(GameCommand::WatchReplay);
    QVERIFY(session->isWatching());
}

// Every key of the command table, pressed during a pause: the window's shortcut answers it, and
// the rules never see it, so the pause holds and nothing is recorded.
void GameSessionTest::commandKeysNeverReachTheRules()
{
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    play(*session, QStringLiteral("k32 t"));
    QCOMPARE(view.panel.banner, Banner::Pause);
    for (const CommandKey &command : commandKeys()) {
        session->input(GameInput::pressed(command.keys.key(), command.keys.keyboardModifiers()));
        QVERIFY(!view.stepTimerEnabled());
        // From the keypad's Enter or digits the command is the same.
        session->input(GameInput::pressed(command.keys.key(), command.keys.keyboardModifiers() | Qt::KeypadModifier));
        QVERIFY(!view.stepTimerEnabled());
    }
    session->close();
    const replay::Replay recorded = test::newestReplay(archive());
    QCOMPARE(recorded.events.size(), 2u); // the space bar and the tick that paused
}

void GameSessionTest::commandsHoldTheStepTimerAroundTheirDialogs_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");

    QTest::newRow("Highscores") << int(GameCommand::HighScores) << QStringLiteral("table");
    QTest::newRow("Info") << int(GameCommand::Info) << QStringLiteral("info");
    QTest::newRow("Einstellungen") << int(GameCommand::Settings) << QStringLiteral("settings");
    QTest::newRow("Wiederholung ansehen") << int(GameCommand::WatchReplay) << QStringLiteral("kept:1");
    QTest::newRow("Level des Tages") << int(GameCommand::DailyLevel) << QStringLiteral("daily");
}

void GameSessionTest::commandsHoldTheStepTimerAroundTheirDialogs()
{
    QFETCH(int, command);
    QFETCH(QString, dialog);
    writeLevels(1, Floor, Floor);
    // The level of the day lives in the player's folder.
    playerFolder = FilePath(pathOf(QStringLiteral("player")));
    const std::unique_ptr<GameSession> session = newSession();
    view.keptGameChosen = false;
    view.playDaily = false;
    QVERIFY(session->startGameAt(1));
    session->command(GameCommand(command));
    // The game in play, recorded all along, runs on afterwards; a paused one stays so.
    play(*session, QStringLiteral("k32 t"));
    session->command(GameCommand(command));
    QCOMPARE(view.shown, (QStringList{dialog, dialog}));
    QCOMPARE(view.timerDuringDialogs, (QList<bool>{false, false}));
    QVERIFY(!view.stepTimerEnabled());
    QCOMPARE(view.panel.banner, Banner::Pause);
    session->input(GameInput::pressed(Qt::Key_Up, Qt::NoModifier));
    QVERIFY(view.stepTimerEnabled());
}

void GameSessionTest::controllersStartPausesInPlayAndBeginsAGameOtherwise()
{
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    session->command(GameCommand::PadStart);
    // The password dialog must wait until the controller's report is done.
    QCOMPARE(view.laterCommands, QList<GameCommand>{GameCommand::NewGame});
    QCOMPARE(view.shown, QStringList());
    session->command(GameCommand::NewGame);
    QVERIFY(session->state().GameInPlay);
    session->command(GameCommand::PadStart);
    QCOMPARE(session->state().Direction, PauseRequest);
    QCOMPARE(view.laterCommands.size(), 1);
}

void GameSessionTest::focusLossPausesOnlyWhenChosen_data()
{
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QByteArrayList>("recorded");

    // As the game always was: it runs on behind a menu, the help or another program.
    QTest::newRow("not chosen") << false << QByteArrayList{"key 38", "tick", "tick"};
    QTest::newRow("chosen") << true << QByteArrayList{"key 38", "pause", "tick"};
}

void GameSessionTest::focusLossPausesOnlyWhenChosen()
{
    QFETCH(bool, chosen);
    QFETCH(QByteArrayList, recorded);
    GameSettings settings;
    settings.pauseOnFocusLoss = chosen;
    QVERIFY(settings.write(pathOf(QStringLiteral("tarso.ini"))));
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    play(*session, QStringLiteral("k38 p t t"));
    QCOMPARE(view.panel.banner == Banner::Pause, chosen);
    QCOMPARE(view.stepTimerEnabled(), !chosen);
    session->close();
    QByteArrayList lines;
    for (const headless::PlayEvent &event : test::newestReplay(archive()).events)
        lines.append(headless::playEventLine(event));
    QCOMPARE(lines, recorded);
}

void GameSessionTest::testGameEntersNoHighScore_data()
{
    QTest::addColumn<StepTempo>("tempo");

    for (const StepTempo tempo : Tempos)
        QTest::newRow(tempoWord(tempo).constData()) << tempo;
}

void GameSessionTest::ownKeysAreRecordedAsTheKeysTheyStandFor_data()
{
    QTest::addColumn<quint32>("ownUp"); // the own key for up; the pause's is 33 throughout
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<QByteArrayList>("recorded");

    const QByteArrayList steps{"tick", "tick"};
    QTest::newRow("W at its place") << 25u << int(Qt::Key_W) << Qt::KeyboardModifiers() << 25u
                                    << QByteArrayList{"key 38"} + steps;
    QTest::newRow("Ц at W's place") << 25u << 0x0426 << Qt::KeyboardModifiers() << 25u
                                    << QByteArrayList{"key 38"} + steps;
    QTest::newRow("with Shift held") << 25u << int(Qt::Key_W) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 25u
                                     << QByteArrayList{"key 38"} + steps;
    QTest::newRow("the pause's place") << 25u << int(Qt::Key_P) << Qt::KeyboardModifiers() << 33u
                                       << QByteArrayList{"key 32", "tick"};
    QTest::newRow("W without its place chosen") << 0u << int(Qt::Key_W) << Qt::KeyboardModifiers() << 25u
                                                << QByteArrayList{"key 87"} + steps;
    // A settings file written by hand may hold a command's place: the command stays the window's.
    QTest::newRow("Ctrl+N, its place chosen by hand")
        << 57u << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ControlModifier) << 57u << steps;
    QTest::newRow("F2, its place chosen by hand") << 68u << int(Qt::Key_F2) << Qt::KeyboardModifiers() << 68u
                                                  << steps;
}

// The rules, and so the replay, see only keys of their own: a replay plays the same whatever
// keys the player steered with.
void GameSessionTest::ownKeysAreRecordedAsTheKeysTheyStandFor()
{
    QFETCH(quint32, ownUp);
    QFETCH(int, qtKey);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(QByteArrayList, recorded);
    GameSettings settings;
    settings.ownKeys[OwnKeys::Role::Up] = ownUp;
    settings.ownKeys[OwnKeys::Role::Pause] = 33;
    QVERIFY(settings.write(pathOf(QStringLiteral("tarso.ini"))));
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    session->input(GameInput::pressed(qtKey, modifiers, scanCode));
    play(*session, QStringLiteral("t t"));
    session->close();
    QByteArrayList lines;
    for (const headless::PlayEvent &event : test::newestReplay(archive()).events)
        lines.append(headless::playEventLine(event));
    QCOMPARE(lines, recorded);
}

// A level tried from the editor: completed with a score that would enter the table, it asks
// for no name and sounds no fanfare, at every tempo.
void GameSessionTest::testGameEntersNoHighScore()
{
    QFETCH(StepTempo, tempo);
    chooseTempo(tempo);
    playerFolder = pathOf(QStringLiteral("player"));
    writeLevels(2, Exit, Floor);
    const std::unique_ptr<GameSession> session = newSession(false);
    QVERIFY(session->startGameAt(2));
    play(*session, QStringLiteral("t t"));
    QVERIFY(!session->state().GameInPlay);
    QVERIFY(session->state().Score > 0);
    QCOMPARE(view.shown, QStringList());
    QVERIFY(!view.heard.contains(GameEvent::NewHighScore));
    QCOMPARE(session->highScores().lowest(), 0);
    QCOMPARE(session->highScores().tempo(), tempo);
    QVERIFY(!QDir(pathOf(QStringLiteral("player/highscores"))).exists());
}

void GameSessionTest::eachTempoStepsAtItsOwnPaceAndTheClockByTheSteps_data()
{
    QTest::addColumn<StepTempo>("tempo");
    QTest::addColumn<int>("milliseconds");

    QTest::newRow("slow") << StepTempo::Slow << 350;
    QTest::newRow("normal") << StepTempo::Normal << 250;
    QTest::newRow("fast") << StepTempo::Fast << 180;
}

// The level clock counts a second every fourth step at every tempo, so the game is step for step
// the same, and its replay is watched at the pace it was played at.
void GameSessionTest::eachTempoStepsAtItsOwnPaceAndTheClockByTheSteps()
{
    QFETCH(StepTempo, tempo);
    QFETCH(int, milliseconds);
    chooseTempo(tempo);
    const QList<Board> played = playGame(1, Floor, Floor, QStringLiteral("t t t t t t t t"));
    QCOMPARE(played.size(), 9);
    const replay::Replay recorded = test::newestReplay(archive());
    QCOMPARE(recorded.header.tempo, tempo);

    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(session->tempo(), tempo);
    QCOMPARE(session->stepInterval(), milliseconds);
    QVERIFY(session->startGameAt(1));
    play(*session, QStringLiteral("t t t t t t t t"));
    QCOMPARE(int(session->state().Clock), LevelSeconds - 2);
    session->close();

    QCOMPARE(session->watch(recorded), replay::ReplayRefusal::None);
    QCOMPARE(view.interval, milliseconds);
    session->input(GameInput::pressed(Qt::Key_2, Qt::NoModifier));
    QCOMPARE(view.interval, milliseconds / 2);
    session->input(GameInput::pressed(Qt::Key_Escape, Qt::NoModifier));
    QCOMPARE(view.interval, milliseconds);
}

// A game keeps the tempo it began with: the one chosen in play comes with the next new game.
void GameSessionTest::tempoChosenInPlayComesWithTheNextGame()
{
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    GameSettings slow = session->settings();
    slow.tempo = StepTempo::Slow;
    view.settingsAnswer = slow;
    session->command(GameCommand::Settings);
    QCOMPARE(session->settings().tempo, StepTempo::Slow);
    QCOMPARE(session->tempo(), StepTempo::Normal);
    QCOMPARE(view.interval, 250);
    play(*session, QStringLiteral("t t"));

    QVERIFY(session->startGameAt(1));
    QCOMPARE(session->tempo(), StepTempo::Slow);
    QCOMPARE(view.interval, 350);
    session->close();
    const QList<QByteArray> games = archive().names();
    QCOMPARE(games.size(), 2);
    QCOMPARE(replay::readReplay(bytesOf(games.first())).replay.header.tempo, StepTempo::Slow);
    QCOMPARE(replay::readReplay(bytesOf(games.last())).replay.header.tempo, StepTempo::Normal);

    // With no game in play the tempo chosen is in force at once, its table the one shown.
    const std::unique_ptr<GameSession> next = newSession();
    QCOMPARE(next->tempo(), StepTempo::Slow);
    slow.tempo = StepTempo::Fast;
    view.settingsAnswer = slow;
    next->command(GameCommand::Settings);
    QCOMPARE(next->tempo(), StepTempo::Fast);
    QCOMPARE(view.interval, 180);
    QCOMPARE(next->highScores().tempo(), StepTempo::Fast);
}

void GameSessionTest::eachTempoEntersATableOfItsOwn_data()
{
    QTest::addColumn<StepTempo>("tempo");
    // What stands where the player's folder is: "folder", "none" (no player's folder) or "file".
    QTest::addColumn<QString>("playerFolderIs");
    // The table file that takes the game's entry, below the test's folder, CHECKSUM standing for
    // the level file's; empty for none.
    QTest::addColumn<QString>("tableFile");

    QTest::newRow("normal, beside the level file")
        << StepTempo::Normal << QStringLiteral("folder") << QStringLiteral("TarsoScore.dat");
    QTest::newRow("slow, in the player's folder")
        << StepTempo::Slow << QStringLiteral("folder") << QStringLiteral("player/highscores/slow/CHECKSUM/TarsoScore.dat");
    QTest::newRow("fast, in the player's folder")
        << StepTempo::Fast << QStringLiteral("folder") << QStringLiteral("player/highscores/fast/CHECKSUM/TarsoScore.dat");
    QTest::newRow("slow, without a player's folder") << StepTempo::Slow << QStringLiteral("none") << QString();
    QTest::newRow("fast, a file in place of the player's folder")
        << StepTempo::Fast << QStringLiteral("file") << QString();
}

// The table beside the level file holds the games at the usual tempo alone: a game at another
// enters the player's table of that tempo and leaves it as it was.
void GameSessionTest::eachTempoEntersATableOfItsOwn()
{
    QFETCH(StepTempo, tempo);
    QFETCH(QString, playerFolderIs);
    QFETCH(QString, tableFile);
    chooseTempo(tempo);
    if (playerFolderIs != u"none")
        playerFolder = pathOf(QStringLiteral("player"));
    if (playerFolderIs == u"file")
        test::writeFileBytes(pathOf(QStringLiteral("player")), "no folder");
    writeLevels(1, Apple, Poison);
    const QString usualTable = pathOf(QStringLiteral("TarsoScore.dat"));
    QCOMPARE(writeHighScores(usualTable, test::tableOf({90})), QString());
    const QByteArray usualBefore = test::fileBytes(usualTable);
    const QByteArray checksum = replay::levelFileChecksum(test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))));

    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(session->highScores().tempo(), tempo);
    // A table of its own starts empty, the usual one as the file holds it.
    QCOMPARE(session->highScores().lowest(), 0);
    QCOMPARE(test::scoresOf(session->highScores().list()).first(), tempo == StepTempo::Normal ? 90 : 0);
    QVERIFY(session->startGameAt(1));
    play(*session, QStringLiteral("t t t t t t"));
    QVERIFY(!session->state().GameInPlay);
    QCOMPARE(view.shown.contains(QStringLiteral("highscore:1")), !tableFile.isEmpty());
    QCOMPARE(session->highScores().save().error, QString());
    session->close();

    if (tableFile.isEmpty()) {
        QVERIFY(!QFileInfo::exists(pathOf(QStringLiteral("player/highscores"))));
        QCOMPARE(test::fileBytes(usualTable), usualBefore);
        return;
    }
    const QString taken = pathOf(QString(tableFile).replace(QStringLiteral("CHECKSUM"), QString::fromLatin1(checksum)));
    QCOMPARE(test::scoresOf(readHighScores(test::fileBytes(taken)).list).first(), 150);
    if (tempo != StepTempo::Normal)
        QCOMPARE(test::fileBytes(usualTable), usualBefore);
    else
        QVERIFY(!QDir(pathOf(QStringLiteral("player/highscores"))).exists());
}

void GameSessionTest::stepsAreWrittenASecondAtATime_data()
{
    QTest::addColumn<QString>("moves");
    QTest::addColumn<int>("ticksWritten");
    QTest::addColumn<int>("keysWritten");

    QTest::newRow("the start") << QString() << 0 << 0;
    QTest::newRow("three steps wait") << QStringLiteral("t t t") << 0 << 0;
    QTest::newRow("the fourth writes a second of play") << QStringLiteral("t t t t") << 4 << 0;
    QTest::newRow("seven steps") << QStringLiteral("t t t t t t t") << 4 << 0;
    QTest::newRow("eight steps") << QStringLiteral("t t t t t t t t") << 8 << 0;
    QTest::newRow("a key writes what waits with it") << QStringLiteral("t t k38") << 2 << 1;
    QTest::newRow("and the count begins anew") << QStringLiteral("t t k38 t t t") << 2 << 1;
}

// A game killed in play loses at most a second of steps, however long the worm runs without a
// key.
void GameSessionTest::stepsAreWrittenASecondAtATime()
{
    QFETCH(QString, moves);
    QFETCH(int, ticksWritten);
    QFETCH(int, keysWritten);
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(1));
    play(*session, moves);

    const QByteArray written = bytesOf(archive().names().first());
    QVERIFY(written.startsWith("tarso-replay 1\n"));
    QCOMPARE(int(written.count("tick\n")), ticksWritten);
    QCOMPARE(int(written.count("key ")), keysWritten);
    QVERIFY(written.endsWith('\n'));
}

// Between the table's save and the game's end the program may be killed: by then the replay of
// the game that entered the table is whole and kept for good.
void GameSessionTest::highScoreGameIsKeptForGoodBeforeTheTableTakesIt()
{
    writeLevels(1, Apple, Poison);
    const std::unique_ptr<GameSession> session = newSession();
    QList<QByteArray> keptAsAsked;
    QByteArray recordedAsAsked;
    view.beforeHighScoreName = [&] {
        keptAsAsked = archive().names();
        if (!keptAsAsked.isEmpty())
            recordedAsAsked = bytesOf(keptAsAsked.first());
    };
    QVERIFY(session->startGameAt(1));
    play(*session, QStringLiteral("t t t t t t"));
    QVERIFY(view.shown.contains(QStringLiteral("highscore:1")));

    QCOMPARE(keptAsAsked.size(), 1);
    QVERIFY(replay::ReplayArchive::isHighScoreGame(keptAsAsked.first()));
    const replay::ReplayReading reading = replay::readReplay(recordedAsAsked);
    QCOMPARE(reading.error, QString());
    const replay::ReplayOutcome outcome =
        replay::playReplay(test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))), reading.replay);
    QCOMPARE(outcome.end.state, replay::ReplayEnd::State::Over);
    QCOMPARE(outcome.end.score, session->state().Score);
    session->close();
    QCOMPARE(archive().names(), keptAsAsked);
}

// Two windows on one folder: the games the second one plays push the first one's game in play
// out of the newest, and still it stays while it is played.
void GameSessionTest::gameInPlayIsNotPrunedByAnotherWindow()
{
    writeLevels(1, Floor, Floor);
    const std::unique_ptr<GameSession> first = newSession();
    QVERIFY(first->startGameAt(1));
    const QByteArray held = archive().names().first();

    test::ScriptedSessionView otherView;
    const std::unique_ptr<GameSession> other = sessionOn(otherView, archive());
    for (int game = 0; game <= replay::ReplayArchive::KeptGames; ++game) {
        QVERIFY(other->startGameAt(1));
        other->input(GameInput::tick());
    }
    other->close();

    const QList<QByteArray> kept = archive().names();
    QCOMPARE(kept.size(), replay::ReplayArchive::KeptGames + 1);
    QCOMPARE(kept.last(), held);
    play(*first, QStringLiteral("k38 t"));
    first->close();
    const replay::ReplayReading reading = replay::readReplay(bytesOf(held));
    QCOMPARE(reading.error, QString());
    QCOMPARE(reading.replay.events.size(), 2u);
}

void GameSessionTest::recordingThatFailsIsToldOnceAndLeavesNoFile_data()
{
    QTest::addColumn<QString>("standing"); // of the folder of the replays
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("room");      // the bytes a file may take, 0 for any
    QTest::addColumn<int>("toldAfter"); // the dialogs shown before

    // Each game is six steps to a high score: the header takes 115 bytes, each step 5.
    QTest::newRow("no folder for them") << QStringLiteral("none") << QStringLiteral("no folder") << 0 << 0;
    QTest::newRow("a file in place of the folder") << QStringLiteral("file") << qt_error_string(ENOTDIR) << 0 << 0;
    QTest::newRow("a read-only folder") << QStringLiteral("read-only") << qt_error_string(EACCES) << 0 << 0;
    // The fourth step writes, and its death is shown first.
    QTest::newRow("a full disk in play") << QStringLiteral("full") << qt_error_string(EFBIG) << 130 << 2;
    // The game fails as it is kept for good: no empty or cut "-highscore" file stays.
    QTest::newRow("a full disk as a high score is kept")
        << QStringLiteral("full") << qt_error_string(EFBIG) << 140 << 4;
}

// Told once a start, with the reason, once the rules' dialogs are closed; and what could not be
// recorded whole is not kept at all.
void GameSessionTest::recordingThatFailsIsToldOnceAndLeavesNoFile()
{
    QFETCH(QString, standing);
    QFETCH(QString, why);
    QFETCH(int, room);
    QFETCH(int, toldAfter);
    writeLevels(1, Apple, Poison);
    const QString folder = pathOf(QStringLiteral("replays"));
    if (standing == u"file") {
        QVERIFY(QDir(folder).removeRecursively());
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                              | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    if (standing == u"read-only") {
        QVERIFY(QFile::setPermissions(directory.path(), readable | QFileDevice::WriteOwner));
        QVERIFY(QFile::setPermissions(folder, readable));
    }
    const std::unique_ptr<GameSession> session =
        standing == u"none" ? sessionOn(view, std::nullopt, why) : newSession();
    {
        // Root writes into a read-only folder; a player does not.
        std::optional<test::OrdinaryUser> user;
        if (standing == u"read-only") {
            user.emplace();
            if (!user->problem.isEmpty())
                QSKIP(qPrintable(user->problem));
        }
        const std::optional<test::FileSizeLimit> limit =
            room > 0 ? std::optional<test::FileSizeLimit>(std::in_place, rlim_t(room)) : std::nullopt;
        for (int game = 0; game < 2; ++game) {
            QVERIFY(session->startGameAt(1));
            play(*session, QStringLiteral("t t t t t t"));
            QVERIFY(!session->state().GameInPlay);
        }
        session->close();
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(view.recordingFailures, QStringList{why});
    QCOMPARE(view.shown.count(QStringLiteral("unrecorded")), 1);
    // Not over the dialogs of the step that failed: behind them.
    QCOMPARE(view.shown.indexOf(QStringLiteral("unrecorded")), toldAfter);
    if (standing != u"file")
        QCOMPARE(archive().names(), QList<QByteArray>());
}

QByteArray GameSessionTest::keptGame(int level, int front, int behind, const QString &moves)
{
    playGame(level, front, behind, moves);
    return archive().names().value(0);
}

std::pair<QList<Board>, replay::Replay> GameSessionTest::playRematch(const QByteArray &answered, bool ghostShown,
                                                                    const QString &moves)
{
    GameSettings settings = GameSettings::read(pathOf(QStringLiteral("tarso.ini")));
    settings.rematchGhost = ghostShown;
    settings.write(pathOf(QStringLiteral("tarso.ini")));
    const std::unique_ptr<GameSession> session = newSession();
    if (!session || session->rematchKeptGame(answered))
        return {};
    const QList<Board> played = play(*session, moves);
    session->close();
    return {played, test::newestReplay(archive())};
}

namespace {

// The cells a worm fills, head first, as the ghost shows them.
QList<int> wormCells(const game::PlayState &state)
{
    QList<int> cells{state.HeadCell};
    for (int cell = 1; cell <= CellCount; ++cell)
        if (cell != state.HeadCell && state.Board[std::size_t(cell)] == WormCell)
            cells.append(cell);
    return cells;
}

QList<int> cellsOf(const QList<CellTile> &tiles)
{
    QList<int> cells;
    for (const CellTile &tile : tiles)
        cells.append(tile.cell);
    return cells;
}

} // namespace

void GameSessionTest::rematchStartsWithTheAnsweredGamesFood_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<StepTempo>("tempo"); // of the rematch, whatever the answered game's was

    QTest::newRow("level 1") << 1 << StepTempo::Normal;
    QTest::newRow("level 2, the last") << 2 << StepTempo::Normal;
    QTest::newRow("level 1 at the fast tempo") << 1 << StepTempo::Fast;
}

// The food is placed by the seed: the rematch's comes where the answered game's came, though the
// clock would have seeded another game otherwise.
void GameSessionTest::rematchStartsWithTheAnsweredGamesFood()
{
    QFETCH(int, level);
    QFETCH(StepTempo, tempo);
    nextSeed = 1000;
    const QByteArray answered = keptGame(level, Floor, Floor, QStringLiteral("t k38 t"));
    const replay::Replay answeredReplay = test::newestReplay(archive());
    const test::ReplayedBoards answeredBoards =
        test::replayBoards(test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))), answeredReplay);
    chooseTempo(tempo);

    const auto [played, rematch] = playRematch(answered, true, QStringLiteral("t"));
    QVERIFY(!played.isEmpty());
    QCOMPARE(played.first(), answeredBoards.boards.first());
    QCOMPARE(rematch.header.seed, answeredReplay.header.seed);
    QCOMPARE(rematch.header.start, level);
    QCOMPARE(rematch.header.answers, answered);
    QCOMPARE(rematch.header.tempo, tempo);
    // A new game after it is seeded anew, and answers none.
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(session->startGameAt(level));
    session->close();
    QVERIFY(test::newestReplay(archive()).header.seed != answeredReplay.header.seed);
    QCOMPARE(test::newestReplay(archive()).header.answers, QByteArray());
}

void GameSessionTest::ghostIsTheAnsweredGamesWormAtEveryTick_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("behind");
    QTest::addColumn<QString>("answeredMoves");
    QTest::addColumn<QString>("rematchMoves");

    const QString straightOn = QStringLiteral("t t t t t t t t t t t t t t");
    QTest::newRow("turns, and left in play") << int(Floor) << int(Floor) << QStringLiteral("k38 t t k37 t t k40 t t t")
                                             << straightOn;
    QTest::newRow("a pause in the answered game") << int(Floor) << int(Floor)
                                                  << QStringLiteral("k38 t p t k39 t t k40 t") << straightOn;
    QTest::newRow("three deaths to its game over") << int(Poison) << int(Floor) << QStringLiteral("t t t t")
                                                   << QStringLiteral("k38 t t t t t t t t t t t t t t");
    QTest::newRow("apples and a high score") << int(Apple) << int(Poison) << QStringLiteral("t t t t t t")
                                             << straightOn;
    // The player turns away from the exit: the ghost plays the next level, and its worm is not
    // drawn over the player's.
    QTest::newRow("the exit, and on at the next level") << int(Exit) << int(Floor)
                                                        << QStringLiteral("t t k40 t t t") << QStringLiteral("k38 t t t t t t");
    QTest::newRow("the player pauses") << int(Floor) << int(Floor) << QStringLiteral("k38 t t k37 t t t")
                                       << QStringLiteral("t p t k38 t t t t");
}

// At every tick of the rematch the ghost stands where the answered game's worm stood at the same
// tick, scores what it scored, and is gone once its game has ended; the player's pause holds it.
void GameSessionTest::ghostIsTheAnsweredGamesWormAtEveryTick()
{
    QFETCH(int, front);
    QFETCH(int, behind);
    QFETCH(QString, answeredMoves);
    QFETCH(QString, rematchMoves);
    const QByteArray answered = keptGame(1, front, behind, answeredMoves);
    struct Stand {
        QList<int> worm;
        qint32 score = 0;
        int level = 0;
        bool over = false;
    };
    QList<Stand> replayed;
    replay::playReplay(test::fileBytes(pathOf(QStringLiteral("Tarso.dat"))), test::newestReplay(archive()),
                       [&](const headless::PlayEvent &event, const GameState &state) {
                           if (event.kind == headless::PlayEvent::Kind::Skipped
                               || event.kind == headless::PlayEvent::Kind::Tick)
                               replayed.append({wormCells(state), state.Score, state.LevelNo, !state.GameInPlay});
                       });

    const std::unique_ptr<GameSession> session = newSession();
    QCOMPARE(session->rematchKeptGame(answered).has_value(), false);
    int tick = 0;
    const auto verifyGhost = [&] {
        const qsizetype at = std::min<qsizetype>(tick, replayed.size() - 1);
        const Stand &stand = replayed[at];
        const bool shown = tick < replayed.size() && !stand.over;
        const bool onPlayersLevel = stand.level == session->state().LevelNo;
        QCOMPARE(cellsOf(view.ghostWorm), shown && onPlayersLevel ? stand.worm : QList<int>());
        QCOMPARE(view.ghostScore, std::optional<qint32>(stand.score));
        QVERIFY(session->ghost());
    };
    verifyGhost();
    for (const QString &move : rematchMoves.split(u' ')) {
        const bool ticks = move == u"t" && view.stepTimerEnabled();
        play(*session, move);
        if (!ticks)
            continue;
        ++tick;
        if (!session->state().GameInPlay)
            break;
        verifyGhost();
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(tick > 0);
    if (!session->state().GameInPlay) {
        // The player's game over takes the ghost with it.
        QCOMPARE(view.ghostScore, std::nullopt);
        QVERIFY(view.ghostWorm.isEmpty());
        QVERIFY(!session->ghost());
    }
}

void GameSessionTest::ghostNeverChangesThePlayersGame_data()
{
    QTest::addColumn<int>("front");
    QTest::addColumn<int>("behind");
    QTest::addColumn<QString>("moves"); // of the answered game and, the same, of the rematch

    QTest::newRow("turns") << int(Floor) << int(Floor) << QStringLiteral("k38 t t k37 t p t k39 t t");
    QTest::newRow("apples to a high score") << int(Apple) << int(Poison) << QStringLiteral("t t t t t t");
    QTest::newRow("the exit") << int(Exit) << int(Floor) << QStringLiteral("t t k40 t t");
}

// The rules play the same game, step for step, with the ghost shown and with it turned off; off,
// nothing of it shows.
void GameSessionTest::ghostNeverChangesThePlayersGame()
{
    QFETCH(int, front);
    QFETCH(int, behind);
    QFETCH(QString, moves);
    const QByteArray answered = keptGame(1, front, behind, moves);

    const auto [withGhost, recordedWithGhost] = playRematch(answered, true, moves);
    QVERIFY(view.ghostScore.has_value() || !withGhost.isEmpty());
    view = test::ScriptedSessionView();
    const auto [withoutGhost, recordedWithoutGhost] = playRematch(answered, false, moves);
    QCOMPARE(view.ghostScore, std::nullopt);
    QVERIFY(view.ghostWorm.isEmpty());

    QVERIFY(!withGhost.isEmpty());
    QCOMPARE(withoutGhost, withGhost);
    QVERIFY(recordedWithoutGhost == recordedWithGhost);
    QCOMPARE(recordedWithGhost.header.answers, answered);
}

void GameSessionTest::rematchRefusesWhatCannotBePlayed_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("otherFile");
    QTest::addColumn<int>("refusal");

    QTest::newRow("another Tarso.dat") << 1 << true << int(replay::ReplayRefusal::OtherLevelFile);
    QTest::newRow("a level the file lacks") << 3 << false << int(replay::ReplayRefusal::StartLevelMissing);
}

// Refused, the rematch leaves everything as it was: no game, no ghost, no replay.
void GameSessionTest::rematchRefusesWhatCannotBePlayed()
{
    QFETCH(int, start);
    QFETCH(bool, otherFile);
    QFETCH(int, refusal);
    const QByteArray answered = keptGame(1, Floor, Floor, QStringLiteral("t"));
    replay::Replay recorded = test::newestReplay(archive());
    recorded.header.start = start;
    QFile file(archive().fileOf(answered).text());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(replay::replayText(recorded)) > 0);
    file.close();
    if (otherFile)
        writeLevels(1, Apple, Floor);

    const std::unique_ptr<GameSession> session = newSession();
    const std::optional<WatchRefusal> why = session->rematchKeptGame(answered);
    QVERIFY(why);
    QCOMPARE(int(why->refusal), refusal);
    QVERIFY(!session->state().GameInPlay);
    QVERIFY(!session->ghost());
    QCOMPARE(view.ghostScore, std::nullopt);
    QCOMPARE(archive().names(), QList<QByteArray>{answered});
}

// "Revanche" answers the last game kept: offered once one is, and told to the window as it comes.
void GameSessionTest::rematchIsOfferedOnceAGameIsKept()
{
    writeLevels(1, Poison, Floor);
    const std::unique_ptr<GameSession> session = newSession();
    QVERIFY(!session->isEnabled(GameCommand::Rematch));
    QVERIFY(session->startGameAt(1));
    QVERIFY(!session->isEnabled(GameCommand::Rematch));
    const int updatesBefore = view.commandUpdates;
    play(*session, QStringLiteral("t t t t"));
    QVERIFY(!session->state().GameInPlay);
    QVERIFY(session->isEnabled(GameCommand::Rematch));
    QCOMPARE(view.commandUpdates, updatesBefore + 1);
    const QByteArray answered = archive().names().first();

    session->command(GameCommand::Rematch);
    QVERIFY(session->state().GameInPlay);
    QVERIFY(session->ghost());
    session->close();
    QCOMPARE(test::newestReplay(archive()).header.answers, answered);

    // From the list of kept games, by its own button.
    view.rematchChosen = true;
    session->command(GameCommand::WatchReplay);
    QVERIFY(!session->isWatching());
    QVERIFY(session->state().GameInPlay);
    QVERIFY(session->ghost());
}

QTEST_MAIN(GameSessionTest)
#include "tst_gamesession.moc"
