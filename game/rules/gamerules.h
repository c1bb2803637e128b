#pragma once

#include "gamestate.h"
#include "gameview.h"

#include <QRandomGenerator>

namespace tarso::game {

// The game's rules on its state; the window answers through GameView.
class GameRules {
public:
    GameRules(GameState &state, GameView &view);

    // Seeds the one random generator of the run; the window seeds it from the clock once.
    void seedRandom(quint32 seed);

    // Level setup: the board of record LevelNo with its worm at the start, drawn into Kopie,
    // and for a playable level up to 20 pieces of food, apples and cherries in turn.
    void ShowFrame();

    enum class Food { Apple, Cherries };
    // One piece of food on a random empty cell other than cell 1, while FreeCells lasts.
    void NewThing(Food food);

    void SpielfeldPaint();

private:
    void drawCell(int cell, bool onScreen);

    GameState &state;
    GameView &view;
    QRandomGenerator random;
};

} // namespace tarso::game
