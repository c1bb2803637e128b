// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarso::game {

// What happens in play that the player may hear. The rules announce each at the moment it
// happens, in the step that brings it about, before any dialog it leads to opens.
enum class GameEvent {
    FoodEaten,  // an apple, cherries, or an item that gives nothing
    ClockEaten,
    HeartEaten,
    KeyEaten,
    DoorOpened, // a key opened at least one door of its colour
    ExitEaten,
    Died,
    LevelCompleted,
    GameOver,     // the last life lost, and no high score
    NewHighScore, // the game has ended with a score that enters the table
};

} // namespace tarso::game
