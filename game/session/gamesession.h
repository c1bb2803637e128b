// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dailyresults.h"
#include "filepath.h"
#include "gamecommand.h"
#include "gamedialogs.h"
#include "gameinput.h"
#include "gamerecording.h"
#include "gamerules.h"
#include "gamesettings.h"
#include "gamestate.h"
#include "gameview.h"
#include "highscoretable.h"
#include "levelfile.h"
#include "dailylevel.h"
#include "levelsetchoice.h"
#include "levelsets.h"
#include "setprogress.h"
#include "replaycheck.h"
#include "rematchghost.h"
#include "replaywatch.h"
#include "sessionview.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tarso::game {

// The game below its window: the state and the rules, the settings in force, the recording of
// every game played and the watching of kept ones. Every command and every input reaches the
// rules through here, so what is recorded is exactly what the rules took; the window turns its
// events into commands and input and shows what it is told (SessionView).
//
// The session stands between the rules and the window: it is the rules' view and dialogs,
// handing on to the window what the player is to see, and keeping from it what a watched
// game's rules ask of the step timer and the dialogs.
class GameSession : private GameView, private GameDialogs {
public:
    struct Start {
        FilePath levelFolder;  // of Tarso.dat, and of TarsoScore.dat beside it
        bool fromCdRom = false; // high scores are not saved there
        // A level tried from the editor enters no score into the table, asks for no name, keeps
        // no progress and opens no level set.
        bool entersHighScores = true;
        QString settingsFile;   // read now, written with every change
        // Where the games are recorded; none records nothing.
        std::optional<replay::ReplayArchive> replays;
        // Why there is no folder for them, which the player is told as the first game starts.
        QString whyNoReplays;
        // The seed of each game and of the title screen's generator: the clock's milliseconds.
        std::function<quint32()> newSeed;
        // The player's folder ($XDG_DATA_HOME/tarso): the stock set, the player's sets in sets/
        // and the progress in each in progress/; none where there is no such folder.
        std::optional<FilePath> playerFolder;
        // The sets installed with the game, taken into the player's sets once, as the dialog
        // of the sets first shows them; none where the game came with none.
        std::optional<FilePath> installedSets;
        // The calendar day of the level of the day: the local date now.
        std::function<QDate()> today = [] { return QDate::currentDate(); };
        // Makes the level of a day; it is made once a day and kept in the player's folder.
        std::function<generator::GenerationResult(QDate)> makeDailyLevel = [](QDate day) {
            return generator::generateDailyLevel(day);
        };
    };

    GameSession(SessionView &view, Start start);
    GameSession(const GameSession &) = delete;
    GameSession &operator=(const GameSession &) = delete;
    ~GameSession() override;

    // Reads the level file; false when the game cannot play it. Where the game plays the stock
    // set, the set the player chose last takes its place, as far as it can be played.
    bool loadLevels();
    // The title picture on the board, as the window shows first.
    void showTitle();
    // Reads the high-score table; an error text for a damaged file, whose part read counts.
    QString readHighScores();

    bool isEnabled(GameCommand command) const;
    void command(GameCommand command);
    void input(const GameInput &input);

    // A new game at `level` at once, without the password; false for a level the file lacks.
    bool startGameAt(int level);
    // Plays a recorded game by the same rules; the player's game in play is kept as far as it
    // went. The keys 1, 2 and 4 choose the speed, the space bar holds it, Escape ends it, and
    // the keys that steer do nothing; the high-score table is not touched.
    replay::ReplayRefusal watch(const replay::Replay &watched);
    // Plays the replay in `file` so; none when it plays, else why not.
    std::optional<WatchRefusal> watchFile(const FilePath &file);
    // A rematch of the kept game `answered`, of the name `answeredName` in the archive: a new game
    // at its start level with its seed, so that the same food comes as it came, recorded as
    // answering it, with its worm as a ghost beside the player's while the setting shows one. A
    // game in play is left, as a level chosen leaves it. Refused, with nothing changed, where
    // that game cannot be played on the level file in play.
    replay::ReplayRefusal rematch(const replay::Replay &answered, const QByteArray &answeredName);
    // The rematch of the kept game `name`; none when it plays, else why not.
    std::optional<WatchRefusal> rematchKeptGame(const QByteArray &name);
    // A game of the level of today, made from the date where it is not kept yet: on its own
    // level file in the player's folder, recorded into the day's archive, entering no high-score
    // table and no progress. Its end (or a command that leaves it) notes the day's best and
    // brings back the set played before. False, with the player told why, where there is no
    // player's folder or the level cannot be made.
    bool playDailyLevel();
    // Copies the level file `file` (or the Tarso.dat in the folder `file`) into a new set of the
    // player's, checked first, and plays it, once a game in play may be left; a file refused,
    // or a game the player keeps, changes nothing.
    void openLevelSet(const FilePath &file);
    // Sound off for this start, whatever the settings say; "Ton" turns it on again.
    void muteForThisStart();
    // The player's choices of how the game plays, from the next key or step on.
    void setPlayOptions(const PlayOptions &chosen) { rules.setPlayOptions(chosen); }
    // The window closes: no step runs any more, and a game left in play is kept as far as it
    // went.
    void close();

    const GameState &state() const { return gameState; }
    const GameSettings &settings() const { return chosen; }
    const PlayOptions &playOptions() const { return rules.playOptions(); }
    // The tempo of the game in play, or of the next one where none is; the high-score table is
    // the one of this tempo.
    StepTempo tempo() const { return tempoInForce; }
    // The step timer's interval at that tempo, as the window starts it.
    int stepInterval() const { return stepMilliseconds(tempoInForce); }
    const HighScoreTable &highScores() const { return scores; }
    HighScoreTable &highScores() { return scores; }
    bool soundOn() const { return sound; }
    bool isWatching() const { return watching.has_value(); }
    // The ghost of the game a rematch answers, while it plays; none otherwise.
    const RematchGhost *ghost() const { return rematchGhost.get(); }
    // 1, 2 or 4 times the game's pace.
    int watchSpeed() const { return watching ? watching->speed() : 1; }
    const std::optional<replay::ReplayArchive> &replays() const { return recording.games(); }
    // How far the player has come in the level file in play; none without a player's folder, or
    // for a test game, which keeps none.
    const std::optional<SetProgress> &progress() const { return setProgress; }

private:
    // Runs a call into the session. What the session tells the window of its own accord waits
    // until the outermost call is done: a call that comes while a dialog of the rules is open
    // (the focus lost, say) runs inside another, and no message may cover that dialog.
    void entered(const std::function<void()> &call);
    void runCommand(GameCommand command);
    void takeInput(const GameInput &input);

    // No step runs while a dialog is open; afterwards the step timer is as it was, so a running
    // game (or a watched one) goes on and a paused or ended one stays so.
    void holdStepTimerDuring(const std::function<void()> &showDialog);
    void showHighScores();
    // Takes the levels of a level file read, and the player's progress in it.
    bool takeLevels(const LevelFileReading &reading);
    // The set the player chose last, where the game plays the stock set and it can be played.
    std::optional<LevelSet> rememberedSet() const;
    // Plays `set` from now on: its levels, high scores, replays and the progress in it; the game
    // in play is left for the new set's title picture. False, with nothing changed, where its
    // level file cannot be played.
    bool playSet(const LevelSet &set);
    bool leaveGameInPlay();
    void openLevelSetFile();
    void manageLevelSets();
    // Does what the player asked of a set; why not, or empty.
    QString doToSet(const LevelSets &sets, const LevelSetAction &action, bool &done);
    std::vector<LevelSetEntry> setEntries(const LevelSets &sets) const;
    void chooseLevel();
    void offerDailyLevel();
    // The level file of `day`, read from the day's folder or made there; the reason where none.
    std::optional<LevelFileReading> dailyLevelFile(const DailyResults &results, QDate day, QString &why);
    // The game of the day is over or left: its score is noted as the day's best where it beats
    // it, and the set played before is played again, its table and progress with it.
    void leaveDailyLevel();
    // The progress is the player's record of a game played: a test game or a watched one keeps
    // none.
    void noteProgress(const std::function<void(SetProgress &)> &note);
    // The score a final score must beat to enter the table, as the rules ask it.
    void takeLowestHighScore();
    // The tempo chosen comes into force, with its high-score table, as a new game starts or
    // while none is in play; a game in play keeps the tempo it began with.
    void takeChosenTempo();
    // The high-score table of the tempo in force: the one beside the level file for the usual
    // tempo, else the player's own of that tempo.
    HighScoreTable tableOfTempo() const;
    void chooseSettings();
    void watchKeptGame();
    // Reads the replay in `file` and hands it to `play`, which plays it or refuses it.
    std::optional<WatchRefusal> playFile(const FilePath &file,
                                         const std::function<replay::ReplayRefusal(const replay::Replay &)> &play);
    // The ghost steps with the player's game and shows as it then stands, or goes with its end.
    void stepGhost();
    void showGhost();
    void dropGhost();
    void toggleFullScreen();
    void setFullScreen(bool on);
    void toggleSound();
    void keepSettings();

    void pressKey(const GameInput &pressed);
    // The game key a key pressed stands for: the player's own key at its place, or else the
    // key's own code.
    int gameKeyOf(const GameInput &pressed) const;
    void giveKey(int code);
    void requestPause();
    void step();

    void watchStep();
    void watchKey(int qtKey);
    void holdWatch(bool held);
    // Back to the player's game: the watched one's end stays on the board, or, left before its
    // end, the title picture shows.
    void endWatching();

    // GameView, for the rules
    void drawTile(int cell, Tile tile, bool onScreen) override;
    void paintBoard() override;
    void showTime(int seconds) override;
    void showLevelNo(int level) override;
    void showLives(int lives) override;
    void showScore(int score) override;
    void showBanner(Banner banner) override;
    void showWaitingHint(bool shown) override;
    void showCountdown(int number) override;
    void setStepTimer(bool enabled) override;
    bool stepTimerEnabled() const override;
    void announce(GameEvent event) override;
    void newGameStarts() override;

    // GameDialogs, for the rules: a watched game goes on past its dialogs, which only told the
    // player what they saw, and enters no high score.
    std::optional<QString> askPassword() override;
    void showDeathReason(quint8 reason) override;
    void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) override;
    qint32 enterHighScore(qint32 score, int level) override;

    SessionView &view;
    Start start;
    GameSettings chosen;
    StepTempo tempoInForce;
    bool sound;
    GameState gameState;
    GameRules rules;
    HighScoreTable scores;
    GameRecording recording;
    // The level file as read, which each replay names by its SHA-256 and on which the kept ones
    // are played to list where they ended.
    QByteArray levelBytes;
    QByteArray levelChecksum;
    std::optional<ReplayWatch> watching;
    // The game the next new game answers as its rematch: its name, and its seed for the food.
    struct Answered {
        QByteArray name;
        quint32 seed = 0;
    };
    std::optional<Answered> answering;
    std::unique_ptr<RematchGhost> rematchGhost;
    // Whether "Revanche" was enabled as the window last heard.
    bool rematchOffered = false;
    std::optional<SetProgress> setProgress;
    // While the level of the day is played: its day, and what the set played before had, to be
    // brought back after.
    struct DailyGame {
        QDate day;
        FilePath setFolder;
        std::optional<replay::ReplayArchive> setReplays;
    };
    std::optional<DailyGame> daily;
    Banner shownBanner = Banner::Hidden;
    int callsRunning = 0;
};

} // namespace tarso::game
