// SPDX-License-Identifier: GPL-3.0-or-later

// The module the game loads for sound and game controllers: SDL's audio through SDL_mixer, and
// SDL's controller layer, which knows the common gamepads by its built-in mappings.

#include "sdldevices.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <limits>
#include <array>
#include <map>
#include <optional>
#include <thread>
#include <utility>

namespace tarso::game {

namespace {

struct ButtonName {
    SDL_GameControllerButton sdl;
    PadButton pad;
};

constexpr std::array<ButtonName, 7> Buttons{{
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
}};

std::optional<PadButton> padButton(Uint8 sdl)
{
    const auto found = std::find_if(Buttons.begin(), Buttons.end(), [sdl](const ButtonName &b) { return b.sdl == sdl; });
    if (found == Buttons.end())
        return std::nullopt;
    return found->pad;
}

std::optional<PadAxis> padAxis(Uint8 sdl)
{
    if (sdl == SDL_CONTROLLER_AXIS_LEFTX)
        return PadAxis::LeftX;
    if (sdl == SDL_CONTROLLER_AXIS_LEFTY)
        return PadAxis::LeftY;
    return std::nullopt;
}

// Enough to mix the game's sounds of one step with those still ringing from the last.
constexpr int MixingChannels = 16;
// A small buffer, so that a sound starts within a few milliseconds of its step.
constexpr int ChunkFrames = 512;
// The mixer's format, the same at every opening: the sounds are converted to it once, as they
// are loaded, and stay valid while the device rests and is opened again.
constexpr int MixingFrequency = MIX_DEFAULT_FREQUENCY;
constexpr Uint16 MixingFormat = MIX_DEFAULT_FORMAT;
constexpr int MixingSpeakers = 2;
constexpr int BytesPerSecond = MixingFrequency * MixingSpeakers * int(sizeof(Sint16));

class SdlDevicesModule : public SdlDevices {
public:
    // SDL reads its hints as each subsystem starts: these come first.
    SdlDevicesModule()
    {
        // The game's own signals (Ctrl+C ends it) stay as they are.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // No window of SDL's own: controllers count whatever SDL thinks of the focus, and the
        // game decides whether its window has the player's eyes.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Audio devices come and go with each opening; nobody reads of them.
        SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
        SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
    }

    ~SdlDevicesModule() override
    {
        finishClosing();
        for (const auto &[id, controller] : controllers)
            SDL_GameControllerClose(controller);
        for (Mix_Chunk *chunk : sounds)
            Mix_FreeChunk(chunk);
        if (audioOpen)
            Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }

    std::string openAudio() override
    {
        if (audioOpen)
            return {};
        finishClosing();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return SDL_GetError();
        // No change of format allowed: SDL converts to the device's own, so that the sounds,
        // converted to this format as they were loaded, fit every later opening.
        if (Mix_OpenAudioDevice(MixingFrequency, MixingFormat, MixingSpeakers, ChunkFrames, nullptr, 0) != 0) {
            std::string why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return why;
        }
        Mix_AllocateChannels(MixingChannels);
        Mix_Volume(-1, volume);
        audioOpen = true;
        return {};
    }

    // SDL's audio thread mixes and hands over silence as long as the device is open, paused or
    // not, and some drivers keep a thread of their own that looks for devices while the audio
    // subsystem runs (ALSA's, every 100 ms): only closing both lets the process sleep. Closing
    // waits for those threads to notice, tens of milliseconds, and ALSA's device lets its last
    // buffers play out first: a thread of its own does it, so that the game's steps never wait.
    bool restAudio() override
    {
        if (!audioOpen)
            return true;
        if (Mix_Playing(-1) != 0)
            return false;
        audioOpen = false;
        closing = std::thread([] {
            Mix_CloseAudio();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        });
        return true;
    }

    int loadSound(const void *wav, std::size_t size) override
    {
        if (!audioOpen || size > std::size_t(std::numeric_limits<int>::max()))
            return -1;
        Mix_Chunk *chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav, int(size)), 1);
        if (!chunk)
            return -1;
        sounds.push_back(chunk);
        return int(sounds.size()) - 1;
    }

    int play(int sound) override
    {
        // Only a device that opened once has sounds; resting, it opens again.
        if (sound < 0 || std::size_t(sound) >= sounds.size() || !openAudio().empty())
            return 0;
        Mix_Chunk *chunk = sounds[std::size_t(sound)];
        // With every channel busy the sound is left out rather than cutting another short.
        if (Mix_PlayChannel(-1, chunk, 0) < 0)
            return 0;
        return int(Sint64(chunk->alen) * 1000 / BytesPerSecond) + 1;
    }

    void setVolume(int percent) override
    {
        volume = std::clamp(percent, 0, 100) * MIX_MAX_VOLUME / 100;
        if (audioOpen)
            Mix_Volume(-1, volume);
    }

    std::string openControllers() override
    {
        if (controllersOpen)
            return {};
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
            return SDL_GetError();
        controllersOpen = true;
        return {};
    }

    std::vector<PadEvent> poll() override
    {
        std::vector<PadEvent> events;
        if (!controllersOpen)
            return events;
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0)
            take(event, events);
        return events;
    }

private:
    // Nothing else of SDL's audio runs while the device closes.
    void finishClosing()
    {
        if (closing.joinable())
            closing.join();
    }

    void take(const SDL_Event &event, std::vector<PadEvent> &events)
    {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The device index names it only now; from here on its instance id does.
            if (SDL_GameController *controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (controllers.emplace(id, controller).second)
                    events.push_back({.kind = PadEvent::Kind::Attached, .controller = id});
                else
                    SDL_GameControllerClose(controller);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = controllers.find(event.cdevice.which); found != controllers.end()) {
                SDL_GameControllerClose(found->second);
                controllers.erase(found);
                events.push_back({.kind = PadEvent::Kind::Detached, .controller = event.cdevice.which});
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<PadButton> button = padButton(event.cbutton.button)) {
                const auto kind = event.type == SDL_CONTROLLERBUTTONDOWN ? PadEvent::Kind::ButtonDown
                                                                         : PadEvent::Kind::ButtonUp;
                events.push_back({.kind = kind, .controller = event.cbutton.which, .button = *button});
            }
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = padAxis(event.caxis.axis))
                events.push_back({.kind = PadEvent::Kind::AxisMoved,
                                  .controller = event.caxis.which,
                                  .axis = *axis,
                                  .value = event.caxis.value});
            break;
        default: break;
        }
    }

    bool audioOpen = false;
    std::thread closing;
    bool controllersOpen = false;
    int volume = MIX_MAX_VOLUME;
    std::vector<Mix_Chunk *> sounds;
    std::map<SDL_JoystickID, SDL_GameController *> controllers;
};

} // namespace

} // namespace tarso::game

extern "C" __attribute__((visibility("default"))) tarso::game::SdlDevices *tarso_sdl_devices()
{
    return new tarso::game::SdlDevicesModule;
}
