// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of one worm step with its tile copies onto both canvases, beside the cost of the
// bare tile copies it makes, and of setting a level up. Run: build/bin/bench_play

#include "boardgeometry.h"
#include "gamerules.h"
#include "keycodes.h"
#include "tilestrips.h"

#include <QTest>

using namespace tarso;
using namespace tarso::game;

namespace {

// Draws as the window does: every tile into Kopie, and the step's tiles onto the screen too,
// here a second image of the same size.
class CanvasView : public GameView, public GameDialogs {
public:
    CanvasView()
        : strips(TileStrips::load(TileSet::Game, 1)), kopie(strips.newBoardCanvas()), screen(strips.newBoardCanvas())
    {
    }

    void drawTile(int cell, Tile tile, bool onScreen) override
    {
        QPainter kopiePainter(&kopie);
        strips.drawTile(kopiePainter, cell, tile);
        if (onScreen) {
            QPainter screenPainter(&screen);
            strips.drawTile(screenPainter, cell, tile);
        }
    }
    void paintBoard() override {}
    void showTime(int) override {}
    void showLevelNo(int) override {}
    void showLives(int) override {}
    void showScore(int) override {}
    void showBanner(Banner) override {}
    void showWaitingHint(bool) override {}
    void setStepTimer(bool enabled) override { timer = enabled; }
    bool stepTimerEnabled() const override { return timer; }
    std::optional<QString> askPassword() override { return std::nullopt; }
    void showDeathReason(quint8) override {}
    void showLevelResult(int, qint32, const QString &) override {}
    qint32 enterHighScore(qint32, int) override { return 0; }

    TileStrips strips;
    QImage kopie;
    QImage screen;
    bool timer = false;
};

// An open level with the worm at 263..265 heading left, as the one level of the state.
void setUpOpenLevel(GameState &state)
{
    TLevel level = NewLevelTemplate();
    level.HeadCell = 263;
    level.MidCell = 264;
    level.TailCell = 265;
    for (int n = 263; n <= 265; ++n)
        level.cell(n) = WormCell;
    state.Levels[1] = level;
    state.LastLevel = 1;
    state.LevelNo = 1;
    state.FreshLevel = true;
}

} // namespace

class PlayBenchmark : public QObject {
    Q_OBJECT

private slots:
    void stepWithItsTileCopies();
    void bareTileCopiesOfAStep();
    void levelSetup();
};

void PlayBenchmark::stepWithItsTileCopies()
{
    CanvasView view;
    GameState state;
    GameRules rules(state, view, view);
    setUpOpenLevel(state);
    state.GameInPlay = true;
    rules.ShowFrame();
    for (int n = 1; n <= CellCount; ++n)
        if (state.Board[std::size_t(n)] == Apple || state.Board[std::size_t(n)] == Cherries)
            state.Board[std::size_t(n)] = Floor;
    rules.NewLevel();

    // Round and round a square of eight cells a side, turning right at every corner.
    const int turns[] = {KeyLeft, KeyUp, KeyRight, KeyDown};
    int step = 0;
    QBENCHMARK {
        if (++step % 8 == 0)
            rules.FormKeyDown(turns[(step / 8) % 4]);
        state.Clock = 60;
        rules.SchrittTimer();
    }
    QVERIFY(state.GameInPlay && state.DeathReason == 0);
}

void PlayBenchmark::bareTileCopiesOfAStep()
{
    CanvasView view;
    const Tile tiles[] = {FloorTile, {Strip::Wurm, 16}, {Strip::Wurm, 8}, {Strip::Wurm, 4}};
    QBENCHMARK {
        for (int i = 0; i < 4; ++i)
            view.drawTile(262 + i, tiles[i], true);
    }
}

void PlayBenchmark::levelSetup()
{
    CanvasView view;
    GameState state;
    GameRules rules(state, view, view);
    setUpOpenLevel(state);
    QBENCHMARK {
        rules.ShowFrame();
    }
}

QTEST_GUILESS_MAIN(PlayBenchmark)
#include "bench_play.moc"
