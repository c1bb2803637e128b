// SPDX-License-Identifier: GPL-3.0-or-later

#include "keycodes.h"

#include <Qt>

#include <array>

namespace tarso::game {

namespace {

// Translates Qt keys into the codes the rules use, and separately recognises the program's command
// keys. A key is tried as a keypad digit, then in the named table, then as a letter or digit, and
// otherwise yields 0.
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

} // namespace

int keyCodeFor(int qtKey, bool keypad)
{
    // Qt reports the same key value for both digit rows, so the keypad must be tested first:
    // keypad 4 becomes 96 + 4 = 100, KeyPad4, while the ordinary 4 stays 52.
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return KeypadZero + (qtKey - Qt::Key_0);
    for (const KeyMapping &mapping : NamedKeys) {
        if (mapping.qtKey == qtKey)
            return mapping.code;
    }
    // Qt's values here equal the character codes, so Key_W is already 87, KeyW.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey;
    return 0;
}

} // namespace tarso::game
