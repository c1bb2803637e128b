// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "headlessview.h"
#include "sessionview.h"

#include <QList>
#include <QStringList>

#include <functional>

#include <optional>

namespace tarso::test {

// Stands in for the game window below the session: keeps the side panel, the banner, the step
// timer and its interval as the headless view does, answers every dialog from its script at
// once and writes down what was shown ("password", "end:R", "result:L", "highscore:R",
// "table", "info", "help", "settings", "kept:N", "refused", "unrecorded", "daily",
// "daily refused"). Commands asked for later wait in
// `later` until the test runs them.
class ScriptedSessionView : public game::SessionView {
public:
    void drawTile(int, Tile, bool) override {}
    void paintBoard() override {}
    void showTime(int seconds) override { panel.showTime(seconds); }
    void showLevelNo(int level) override { panel.showLevelNo(level); }
    void showLives(int lives) override { panel.showLives(lives); }
    void showScore(int score) override { panel.showScore(score); }
    void showBanner(game::Banner banner) override { panel.showBanner(banner); }
    void showWaitingHint(bool shown) override { panel.showWaitingHint(shown); }
    void showCountdown(int number) override { panel.showCountdown(number); }
    void setStepTimer(bool enabled) override { panel.setStepTimer(enabled); }
    bool stepTimerEnabled() const override { return panel.stepTimerEnabled(); }
    void announce(game::GameEvent event) override { heard.append(event); }

    std::optional<QString> askPassword() override
    {
        shown.append(QStringLiteral("password"));
        return password;
    }
    void showDeathReason(quint8 reason) override { shown.append(QStringLiteral("end:%1").arg(reason)); }
    void showLevelResult(int nextLevel, qint32, const QString &) override
    {
        shown.append(QStringLiteral("result:%1").arg(nextLevel));
    }
    void takeHighScoreName(int rank) override
    {
        shown.append(QStringLiteral("highscore:%1").arg(rank));
        if (beforeHighScoreName)
            beforeHighScoreName();
    }
    void showHighScoreTable() override { shownWithTimer(QStringLiteral("table")); }
    void showInfo() override { shownWithTimer(QStringLiteral("info")); }
    void showHelp() override { shown.append(QStringLiteral("help")); }
    std::optional<game::GameSettings> askSettings(const game::GameSettings &) override
    {
        shownWithTimer(QStringLiteral("settings"));
        return settingsAnswer;
    }
    std::optional<game::KeptGameChoice> askKeptGame(const std::vector<game::KeptGame> &games) override
    {
        shownWithTimer(QStringLiteral("kept:%1").arg(games.size()));
        keptGames = games;
        if (!keptGameChosen || games.empty())
            return std::nullopt;
        return game::KeptGameChoice{.name = games.front().name, .rematch = rematchChosen};
    }
    void refuseKeptGame(const game::WatchRefusal &why) override
    {
        shown.append(QStringLiteral("refused"));
        refusal = why;
    }
    bool askDailyLevel(const game::DailyResult &today, const std::vector<game::DailyResult> &lastDays) override
    {
        shownWithTimer(QStringLiteral("daily"));
        dailyToday = today;
        dailyDays = lastDays;
        return playDaily;
    }
    void showDailyMaking(bool visible) override
    {
        if (visible)
            ++dailyMade;
    }
    void refuseDailyLevel(const QString &why) override
    {
        shown.append(QStringLiteral("daily refused"));
        dailyRefusals.append(why);
    }
    std::optional<FilePath> askLevelSetFile() override
    {
        shownWithTimer(QStringLiteral("open set"));
        return setFile;
    }
    // Answers with the next of `setActions`, none once they are used up.
    std::optional<game::LevelSetAction> askLevelSets(const std::vector<game::LevelSetEntry> &sets,
                                                     const QString &problem) override
    {
        shownWithTimer(QStringLiteral("sets:%1").arg(sets.size()));
        setsShown.push_back(sets);
        problems.append(problem);
        if (setActions.isEmpty())
            return std::nullopt;
        return setActions.takeFirst();
    }
    std::optional<int> askReachedLevel(const QList<LevelProgress> &levels) override
    {
        shownWithTimer(QStringLiteral("levels:%1").arg(levels.size()));
        reachedLevels = levels;
        return levelChosen;
    }
    bool confirmLeavingGame() override
    {
        shown.append(QStringLiteral("leave?"));
        return leaveGame;
    }
    void refuseLevelSet(const QString &why) override
    {
        shown.append(QStringLiteral("set refused"));
        setRefusals.append(why);
    }
    void editLevelSet(const FilePath &folder) override { edited.append(folder); }
    void updateCommands() override { ++commandUpdates; }
    void tellRecordingFails(const QString &why) override
    {
        shown.append(QStringLiteral("unrecorded"));
        recordingFailures.append(why);
    }
    void showFullScreen(bool on) override { fullScreen = on; }
    void showAtScale(int shownScale) override { scale = shownScale; }
    void playSound(bool on, int) override { soundOn = on; }
    void showWatching(std::optional<int> speed) override { watchingAt = speed; }
    void showGhost(const QList<CellTile> &worm, std::optional<qint32> score) override
    {
        ghostWorm = worm;
        ghostScore = score;
    }
    void setStepInterval(int milliseconds) override { interval = milliseconds; }
    void closeWindow() override { closed = true; }
    void later(game::GameCommand command) override { laterCommands.append(command); }

    headless::HeadlessView panel;
    int interval = 250;
    QStringList shown;
    // Each modal dialog of a command with the step timer as it stood while it was open.
    QList<bool> timerDuringDialogs;
    QList<game::GameEvent> heard;
    std::optional<QString> password = QString();
    std::optional<game::GameSettings> settingsAnswer;
    bool keptGameChosen = true; // the newest, when there is one
    bool rematchChosen = false; // its rematch rather than a watch
    QList<CellTile> ghostWorm;
    std::optional<qint32> ghostScore;
    std::vector<game::KeptGame> keptGames;
    std::optional<game::WatchRefusal> refusal;
    QStringList recordingFailures;
    // Runs as the name for a new entry is asked, before the table can save it.
    std::function<void()> beforeHighScoreName;
    bool fullScreen = false;
    int scale = 1;
    bool soundOn = true;
    std::optional<int> watchingAt;
    bool closed = false;
    QList<game::GameCommand> laterCommands;
    std::optional<FilePath> setFile;
    QList<game::LevelSetAction> setActions;
    std::vector<std::vector<game::LevelSetEntry>> setsShown;
    QStringList problems;
    std::optional<int> levelChosen;
    QList<LevelProgress> reachedLevels;
    bool leaveGame = true;
    QStringList setRefusals;
    QList<FilePath> edited;
    int commandUpdates = 0;
    bool playDaily = true;
    std::optional<game::DailyResult> dailyToday;
    std::vector<game::DailyResult> dailyDays;
    // How often the level of the day was made rather than read.
    int dailyMade = 0;
    QStringList dailyRefusals;

private:
    void shownWithTimer(const QString &dialog)
    {
        shown.append(dialog);
        timerDuringDialogs.append(panel.stepTimerEnabled());
    }
};

} // namespace tarso::test
