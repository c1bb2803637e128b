// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandkeys.h"

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

// The keys players of today try first.
constexpr std::array<CommandKey, 8> CommandKeys{{
    {GameCommand::NewGame, QKeyCombination(Qt::Key_F2)},
    {GameCommand::NewGame, QKeyCombination(Qt::ControlModifier, Qt::Key_N)},
    {GameCommand::Help, QKeyCombination(Qt::Key_F1)},
    {GameCommand::FullScreen, QKeyCombination(Qt::Key_F11)},
    {GameCommand::Sound, QKeyCombination(Qt::ControlModifier, Qt::Key_M)},
    {GameCommand::Quit, QKeyCombination(Qt::ControlModifier, Qt::Key_Q)},
    // R for "rematch" and "Revanche" alike; no key of the game is taken with Ctrl.
    {GameCommand::Rematch, QKeyCombination(Qt::ControlModifier, Qt::Key_R)},
    // T for "today" and "Tag" alike.
    {GameCommand::DailyLevel, QKeyCombination(Qt::ControlModifier, Qt::Key_T)},
}};

} // namespace

std::span<const CommandKey> commandKeys()
{
    return CommandKeys;
}

std::optional<GameCommand> commandOfKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const QKeyCombination pressed(modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::Key(qtKey));
    const auto found = std::find_if(CommandKeys.begin(), CommandKeys.end(),
                                    [pressed](const CommandKey &entry) { return entry.keys == pressed; });
    if (found == CommandKeys.end())
        return std::nullopt;
    return found->command;
}

} // namespace tarso::game
