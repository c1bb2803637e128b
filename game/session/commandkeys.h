// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gamecommand.h"

#include <Qt>

#include <optional>
#include <span>

namespace tarso::game {

// A key that stands for a command; a command may have several, the first shown in the menu.
struct CommandKey {
    GameCommand command;
    QKeyCombination keys;
};

// The game's command keys, the one table the menu's shortcuts are made from and by which the
// window tells a command from a key of the game.
std::span<const CommandKey> commandKeys();

// The command a key press stands for: its key with exactly its modifiers, as a shortcut
// matches; the keypad flag is no modifier of that kind. None for a key of the game. The
// window answers a command key itself: it never reaches the rules, so a command pressed during
// a pause does not end it.
std::optional<GameCommand> commandOfKey(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tarso::game
