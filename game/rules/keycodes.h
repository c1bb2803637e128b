// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

namespace tarso::game {

// The key codes the rules steer by: those of the cursor keys, the keypad digits and the space
// bar, and of the letters a player may choose to steer and pause with (W, A, S, D and P).
enum KeyCode : int {
    KeySpace = 32,
    KeyLeft = 37,
    KeyUp = 38,
    KeyRight = 39,
    KeyDown = 40,
    KeyA = 65,
    KeyD = 68,
    KeyP = 80,
    KeyS = 83,
    KeyW = 87,
    KeyPad2 = 98,
    KeyPad4 = 100,
    KeyPad5 = 101,
    KeyPad6 = 102,
};

// The code of a key as Qt reports it (a Qt::Key value and whether it came from the keypad).
// Keys that do not steer get codes that steer nothing: letters and digits their character,
// keypad digits 96..105, the modifiers 16, 17 and 18, everything else 0.
int keyCodeFor(int qtKey, bool keypad);

} // namespace tarso::game
