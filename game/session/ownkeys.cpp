// SPDX-License-Identifier: GPL-3.0-or-later

#include "ownkeys.h"

#include "commandkeys.h"
#include "gamerules.h"
#include "keycodes.h"

#include <algorithm>

namespace tarso::game {

namespace {

// The game key of each role, in the order of OwnKeys::Role.
constexpr std::array<int, OwnKeys::RoleCount> RoleGameKeys{KeyUp, KeyLeft, KeyDown, KeyRight, KeySpace};

// The XKB keycodes (the evdev code + 8), as X11 and Wayland report them, of the keys where a US
// keyboard has W, A, S, D and P.
constexpr std::array<quint32, OwnKeys::RoleCount> LetterPlaces{25, 38, 39, 40, 33};

} // namespace

OwnKeys OwnKeys::letterPreset()
{
    return {LetterPlaces};
}

int OwnKeys::gameKey(Role role)
{
    return RoleGameKeys[std::size_t(role)];
}

std::optional<int> OwnKeys::gameKeyAt(quint32 scanCode) const
{
    if (scanCode == 0)
        return std::nullopt;
    const auto found = std::find(scanCodes.begin(), scanCodes.end(), scanCode);
    if (found == scanCodes.end())
        return std::nullopt;
    return RoleGameKeys[std::size_t(found - scanCodes.begin())];
}

std::optional<OwnKeys::Role> OwnKeys::holderOf(quint32 scanCode, Role except) const
{
    for (std::size_t role = 0; role < RoleCount; ++role)
        if (scanCode != 0 && scanCodes[role] == scanCode && Role(role) != except)
            return Role(role);
    return std::nullopt;
}

OwnKeyRefusal ownKeyRefusal(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (commandOfKey(qtKey, modifiers) || commandOfKey(qtKey, Qt::NoModifier))
        return OwnKeyRefusal::Command;
    // A key of the game's own steers or pauses; any other keeps the worm's last step.
    constexpr qint8 NoStep = 0;
    if (headingAfterKey(keyCodeFor(qtKey, modifiers.testFlag(Qt::KeypadModifier)), NoStep, NoStep) != NoStep)
        return OwnKeyRefusal::GameKey;
    return OwnKeyRefusal::None;
}

} // namespace tarso::game
