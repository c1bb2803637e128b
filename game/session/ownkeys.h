// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

#include <array>
#include <cstddef>
#include <optional>

namespace tarso::game {

// The keys the player adds to the cursor keys, the keypad's 2, 4, 5, 6 and the space bar: one
// for each heading and one for the pause, each by its place on the keyboard (the scan code the
// platform reports, on X11 and Wayland the XKB keycode), not by the letter it types, so that
// another keyboard layout leaves it where it was. The session turns such a key into the game
// key it stands for before the rules see it, so a replay holds only keys of the rules' own.
struct OwnKeys {
    // In the order the settings dialog shows them.
    enum class Role : quint8 { Up, Left, Down, Right, Pause };
    static constexpr std::size_t RoleCount = 5;
    // The largest scan code kept; a larger one in the settings file is taken for damage.
    static constexpr quint32 LargestScanCode = 0xFFFF;

    // 0 where the player chose none.
    std::array<quint32, RoleCount> scanCodes{};

    // W, A, S, D for the headings and P for the pause, by their places on a US keyboard: the
    // letter keys the game offered before keys of the player's own.
    static OwnKeys letterPreset();
    // The game key (keycodes.h) a role stands for.
    static int gameKey(Role role);

    // The game key the key at `scanCode` stands for; none for a key not chosen, and for 0, the
    // code of a key the platform gives none.
    std::optional<int> gameKeyAt(quint32 scanCode) const;
    // The role already holding `scanCode`, other than `except`.
    std::optional<Role> holderOf(quint32 scanCode, Role except) const;

    quint32 &operator[](Role role) { return scanCodes[std::size_t(role)]; }
    quint32 operator[](Role role) const { return scanCodes[std::size_t(role)]; }
    bool operator==(const OwnKeys &) const = default;
};

// Why a key pressed (a Qt::Key with its modifiers) cannot be one of the player's own: it is a
// command of the game (commandkeys.h), with the modifiers held or without them, or one of the
// game's own keys, which work anyway.
enum class OwnKeyRefusal : quint8 { None, Command, GameKey };
OwnKeyRefusal ownKeyRefusal(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace tarso::game
