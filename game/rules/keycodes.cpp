// SPDX-License-Identifier: GPL-3.0-or-later

#include "keycodes.h"

#include <Qt>

#include <algorithm>
#include <array>

namespace tarso::game {

namespace {

struct KeyMapping {
    int qtKey;
    int code;
};

constexpr std::array<KeyMapping, 8> NamedKeys{{
    {Qt::Key_Space, KeySpace},
    {Qt::Key_Left, KeyLeft},
    {Qt::Key_Up, KeyUp},
    {Qt::Key_Right, KeyRight},
    {Qt::Key_Down, KeyDown},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
}};

constexpr int KeypadZero = 96;

constexpr std::array<QKeyCombination, 6> CommandKeys{{
    QKeyCombination(Qt::Key_F1),
    QKeyCombination(Qt::Key_F2),
    QKeyCombination(Qt::Key_F11),
    QKeyCombination(Qt::ControlModifier, Qt::Key_M),
    QKeyCombination(Qt::ControlModifier, Qt::Key_N),
    QKeyCombination(Qt::ControlModifier, Qt::Key_Q),
}};

} // namespace

int keyCodeFor(int qtKey, bool keypad)
{
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return KeypadZero + (qtKey - Qt::Key_0);
    for (const KeyMapping &mapping : NamedKeys) {
        if (mapping.qtKey == qtKey)
            return mapping.code;
    }
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return 0;
}

// A command is its key with exactly its modifiers, as a shortcut matches; the keypad flag is no
// modifier of that kind.
bool isCommandKey(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const QKeyCombination pressed(modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier), Qt::Key(qtKey));
    return std::find(CommandKeys.begin(), CommandKeys.end(), pressed) != CommandKeys.end();
}

} // namespace tarso::game
