// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boardshowingview.h"
#include "headlessgame.h"

#include <QString>

#include <span>

namespace tarso::exercise {

// The game's rules on a level set as the window drives them, with the game's invariants checked
// after every event: each tile drawn lies on the board and exists in its strip, the screen shows
// Kopie, the side panel shows the state, the clock, the lives and the score keep their ranges,
// and on a level whose worm is sound the worm lies on the board as its trail says and Kopie shows
// the board and the worm's pieces. The first broken invariant is kept, with the event that broke it.
class PlayExercise {
public:
    PlayExercise(std::span<const TLevel> records, quint32 seed);
    PlayExercise(const PlayExercise &) = delete;
    PlayExercise &operator=(const PlayExercise &) = delete;

    // A new game at `level`; false, and nothing happens, for a level the set does not hold.
    bool start(int level);
    // 250 ms pass: the step timer's handler runs while the timer is on.
    void tick();
    // A key of any code, as the keyboard may deliver it.
    void key(int code);

    bool inPlay() const { return game.state.GameInPlay; }
    bool paused() const { return game.state.GameInPlay && !game.view.stepTimer; }
    int lastLevel() const { return game.state.LastLevel; }
    // The first broken invariant in words; empty while every one holds.
    const QString &violation() const { return broken; }

private:
    enum class Event { Start, Tick, Key };
    void checkAfter(Event event, int argument);
    void judgeLevel();
    QString brokenInvariant() const;
    QString badPicture() const;
    QString badPanel() const;
    QString badCounter() const;
    QString badWorm() const;
    int segmentTile(int k) const;
    QString badKopie() const;

    headless::HeadlessGame<BoardShowingView<headless::HeadlessView>> game;
    // The parts of the game the checks read.
    const game::GameState &state = game.state;
    const BoardShowingView<headless::HeadlessView> &view = game.view;
    // The level in play as last judged: whether its worm lies as the level check wants it, and
    // its alarm clocks.
    int judgedLevel = -1;
    bool soundWorm = false;
    int alarmClocks = 0;
    qint32 scoreBefore = 0;
    int events = 0;
    QString broken;
};

} // namespace tarso::exercise
