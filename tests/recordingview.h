#pragma once

#include "gamedialogs.h"
#include "gamestate.h"
#include "gameview.h"
#include "tilelog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarso::test {

// Stands in for the game window: remembers every tile the rules draw, in order, and what the
// side panel, the banner and the step timer show.
class RecordingView : public game::GameView, public TileLog {
public:
    void drawTile(int cell, Tile tile, bool onScreen) override { drawn.append({cell, tile, onScreen}); }
    void paintBoard() override { ++boardPaints; }
    void showTime(int seconds) override { time = seconds; }
    void showLevelNo(int level) override { levelNo = level; }
    void showLives(int value) override { lives = value; }
    void showScore(int value) override { score = value; }
    void showBanner(game::Banner shown) override { banner = shown; }
    void setStepTimer(bool enabled) override { stepTimer = enabled; }
    bool stepTimerEnabled() const override { return stepTimer; }

    int time = 0;
    int levelNo = 0;
    int lives = 0;
    int score = 0;
    game::Banner banner = game::Banner::Hidden;
    bool stepTimer = false;
};

// Answers the game's dialogs at once and writes down which were shown: "password", "end:R",
// "result:L" and "highscore".
class ScriptedDialogs : public game::GameDialogs {
public:
    explicit ScriptedDialogs(game::GameState &state) : state(state) {}

    void saveDialogPosition() override {}
    void showPassword() override
    {
        shown.append(QStringLiteral("password"));
        state.PasswordCancelled = cancelPassword;
        if (!cancelPassword)
            state.LevelNo = quint16(passwordLevel);
    }
    void showDeathReason() override { shown.append(QStringLiteral("end:%1").arg(state.DeathReason)); }
    void showLevelResult() override
    {
        shown.append(QStringLiteral("result:%1").arg(state.LevelNo));
        resultPoints.append(state.LevelStartScore);
    }
    void showHighScoreEntry() override { shown.append(QStringLiteral("highscore")); }

    int passwordLevel = 1;
    bool cancelPassword = false;
    QStringList shown;
    QList<int> resultPoints;

private:
    game::GameState &state;
};

} // namespace tarso::test
