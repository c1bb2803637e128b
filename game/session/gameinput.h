// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

namespace tarso::game {

// What reaches the game between its commands (GameSession::input): a key pressed on the
// keyboard, a key of the rules' own that a controller gives, a tick of the step timer, or the
// window losing the player's eyes, which pauses a running game where the player chose so.
struct GameInput {
    enum class Kind : quint8 { Key, GameKey, Tick, Pause };

    Kind kind = Kind::Tick;
    int key = 0; // a Qt::Key for Key, a code of keycodes.h for GameKey
    Qt::KeyboardModifiers modifiers;
    // A key's place on the keyboard (the native scan code of its key event), by which the
    // player's own keys are known; 0 where the platform tells none.
    quint32 scanCode = 0;

    static GameInput pressed(int qtKey, Qt::KeyboardModifiers modifiers, quint32 scanCode = 0)
    {
        return {Kind::Key, qtKey, modifiers, scanCode};
    }
    static GameInput gameKey(int code) { return {Kind::GameKey, code, {}}; }
    static GameInput tick() { return {Kind::Tick, 0, {}}; }
    static GameInput pause() { return {Kind::Pause, 0, {}}; }
};

} // namespace tarso::game
