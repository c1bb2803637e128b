// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarso::game {

// The controller buttons and the stick the game listens to, named as the common gamepads' layout
// names them (A at the bottom of the four face buttons).
enum class PadButton { A, B, Start, DpadUp, DpadDown, DpadLeft, DpadRight };
enum class PadAxis { LeftX, LeftY };

// One report of a game controller: a button pressed or let go, the stick moved (to -32768 ..
// 32767 on its axis, negative left and up), or the controller plugged in or out.
struct PadEvent {
    enum class Kind { ButtonDown, ButtonUp, AxisMoved, Attached, Detached };

    Kind kind = Kind::ButtonDown;
    int controller = 0;
    PadButton button = PadButton::A;
    PadAxis axis = PadAxis::LeftX;
    int value = 0;

    bool operator==(const PadEvent &) const = default;
};

// Sound and game controllers as SDL gives them. SDL and the libraries it brings (several dozen)
// live in a module of their own, which the game loads once its window has shown: the start
// costs nothing for them, and a game without the module, or without SDL, plays as before.
// The interface holds no type of SDL or Qt, so that either side builds without the other's
// headers.
class SdlDevices {
public:
    virtual ~SdlDevices() = default;

    // Opens the audio device for mixing several sounds at once; empty, or why it could not.
    virtual std::string openAudio() = 0;
    // Closes the audio device while no sound plays, so that nothing runs for it until the next
    // sound; false while one still plays.
    virtual bool restAudio() = 0;
    // A sound from the bytes of a WAV file, for play(), while the audio is open; -1 when it
    // cannot be read.
    virtual int loadSound(const void *wav, std::size_t size) = 0;
    // Starts a sound at once, beside any still playing, opening a resting device again; how many
    // milliseconds it lasts, 0 when it did not start.
    virtual int play(int sound) = 0;
    // The loudness of every sound, 0 (silent) to 100 (as recorded).
    virtual void setVolume(int percent) = 0;

    // Starts listening to game controllers, those present and those plugged in later; empty, or
    // why it could not.
    virtual std::string openControllers() = 0;
    // What the controllers reported since the last call, in order; nothing before
    // openControllers().
    virtual std::vector<PadEvent> poll() = 0;
};

// The module's one entry point, found by this name: a new SdlDevices, with nothing opened yet.
using SdlDevicesEntry = SdlDevices *(*)();
inline constexpr const char *SdlDevicesEntryName = "tarso_sdl_devices";

} // namespace tarso::game
