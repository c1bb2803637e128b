// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dailyresults.h"
#include "gamecommand.h"
#include "gamesettings.h"
#include "gameview.h"
#include "keptgames.h"
#include "levelsetchoice.h"
#include "setprogress.h"
#include "replaycheck.h"
#include "replayreader.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tarso::game {

// Why a kept game cannot be watched: its file did not read (`unreadable`, at `line`, or for the
// system's `reason`), or it cannot be played on the level file (`refusal`, of a game that started
// at `start`).
struct WatchRefusal {
    replay::ReadFault unreadable = replay::ReadFault::None;
    int line = 0;
    QString reason;
    replay::ReplayRefusal refusal = replay::ReplayRefusal::None;
    int start = 0;
};

// A kept game the player chose in the list: to watch it, or to play its rematch.
struct KeptGameChoice {
    QByteArray name;
    bool rematch = false;
};

// What the game session asks of the window: the board and side panel as the rules draw them,
// the step timer, the dialogs, and how the window stands. The session decides; the window
// shows and asks.
class SessionView : public GameView {
public:
    // The rules' dialogs (GameDialogs), but for the high-score entry, whose table is the
    // session's: the window takes the name for the new entry at `rank`.
    virtual std::optional<QString> askPassword() = 0;
    virtual void showDeathReason(quint8 reason) = 0;
    virtual void showLevelResult(int nextLevel, qint32 points, const QString &nextPassword) = 0;
    virtual void takeHighScoreName(int rank) = 0;

    // What the commands open. The session holds the step timer around the modal ones.
    virtual void showHighScoreTable() = 0;
    virtual void showInfo() = 0;
    virtual void showHelp() = 0;
    // What the player chose, or none for Abbruch.
    virtual std::optional<GameSettings> askSettings(const GameSettings &current) = 0;
    // The kept game chosen, and what for, or none.
    virtual std::optional<KeptGameChoice> askKeptGame(const std::vector<KeptGame> &games) = 0;
    virtual void refuseKeptGame(const WatchRefusal &why) = 0;
    // Whether to play the level of `today`, beside the results of the last days.
    virtual bool askDailyLevel(const DailyResult &today, const std::vector<DailyResult> &lastDays) = 0;
    // The level of the day is being made, which may take a few seconds: a note over the board
    // while `shown`, painted before the session makes it.
    virtual void showDailyMaking(bool shown) = 0;
    // The level of the day cannot be played, for the reason `why`; nothing changed.
    virtual void refuseDailyLevel(const QString &why) = 0;
    // The level file or folder to open as a set, or none.
    virtual std::optional<FilePath> askLevelSetFile() = 0;
    // What the player asks of one of the sets, or none once the dialog is closed; `problem` is
    // why the last thing asked could not be done, empty for none.
    virtual std::optional<LevelSetAction> askLevelSets(const std::vector<LevelSetEntry> &sets,
                                                       const QString &problem) = 0;
    // The level reached to begin a new game at, or none.
    virtual std::optional<int> askReachedLevel(const QList<LevelProgress> &levels) = 0;
    // Whether the game in play may be left for another set.
    virtual bool confirmLeavingGame() = 0;
    virtual void refuseLevelSet(const QString &why) = 0;
    // Opens the editor on the level set in `folder`.
    virtual void editLevelSet(const FilePath &folder) = 0;
    // The commands may be otherwise enabled than before (another set is played).
    virtual void updateCommands() = 0;
    // Games cannot be recorded, for the reason `why` (the system's or the folder's); told once
    // a start, never over a dialog of the game.
    virtual void tellRecordingFails(const QString &why) = 0;

    // How the window stands.
    virtual void showFullScreen(bool on) = 0;
    virtual void showAtScale(int scale) = 0;
    virtual void playSound(bool on, int volume) = 0;
    // The line that tells a replay is being watched, at `speed`; hidden with none.
    virtual void showWatching(std::optional<int> speed) = 0;
    // The worm of the game a rematch answers, faint over the board as it stood at the same tick,
    // and its score; an empty worm shows none (its game ended, or plays another level), and no
    // score hides the ghost wholly.
    virtual void showGhost(const QList<CellTile> &worm, std::optional<qint32> score) = 0;
    // The step timer's interval: 250 ms, shorter while a replay is watched faster.
    virtual void setStepInterval(int milliseconds) = 0;
    virtual void closeWindow() = 0;
    // Runs `command` once the event being handled is done, as a command that opens a dialog
    // must wait for the controller's report that asked for it.
    virtual void later(GameCommand command) = 0;
};

} // namespace tarso::game
