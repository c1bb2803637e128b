// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tarso::game {

// The player's choices that change how a game plays. Each is off by default, and off the game
// plays exactly as it always has.
struct PlayOptions {
    // After a new game's password and after each death, the worm waits for the first steering
    // key, which also sets its heading, instead of moving at once.
    bool waitForFirstKey = false;
    // One more turn pressed during a step is kept for the next step instead of being dropped.
    bool bufferOneTurn = false;
    // W, A, S and D steer like the cursor keys and P pauses like the space bar; off they are
    // letters like any other, which keep the last step and end a pause.
    bool letterKeys = false;
    // The start pause after a password or a death counts 3, 2, 1, a number a second on the step
    // timer, and the worm starts after it by itself. Chosen beside the wait, the count is what
    // holds the worm.
    bool startCountdown = false;

    bool operator==(const PlayOptions &) const = default;
};

} // namespace tarso::game
