// SPDX-License-Identifier: GPL-3.0-or-later

// The recipes of the game's sounds: each a few notes of the synthesizer, mixed and scaled to
// the same peak. Pitches are those of the equal-tempered scale, rounded to the hertz.

#include "soundart.h"
#include "synth.h"

#include <span>

namespace tarso::art {

namespace {

using enum Wave;

// Each note: at ms, length ms, wave, from Hz, to Hz (0 holds the pitch), level %, attack ms,
// sustain %, release ms, hammer strokes a second (see Note).

// An apple or cherries: two quick rising blips, the bite crunching under the first.
constexpr Note Food[] = {
    {0, 60, Triangle, 520, 1040, 100, 3, 0, 10, 0},
    {0, 25, Noise, 3000, 0, 40, 1, 0, 10, 0},
    {60, 80, Triangle, 700, 1400, 90, 3, 0, 10, 0},
};

// The alarm clock: tick, tick, and its bell rung by a hammer.
constexpr Note Clock[] = {
    {0, 25, Sine, 1800, 0, 80, 1, 0, 10, 0},       // tick
    {0, 15, Noise, 4000, 0, 50, 1, 0, 10, 0},      // its rattle
    {90, 25, Sine, 1500, 0, 80, 1, 0, 10, 0},      // tick
    {90, 15, Noise, 4000, 0, 50, 1, 0, 10, 0},     // its rattle
    {180, 370, Sine, 1175, 0, 100, 5, 85, 60, 25}, // the bell
    {180, 370, Sine, 2840, 0, 30, 5, 50, 60, 25},  // its overtone
};

// An extra life: G4 rising to C5, round notes with their octave soft above.
constexpr Note Heart[] = {
    {0, 200, Triangle, 392, 0, 100, 8, 50, 60, 0},
    {0, 200, Sine, 784, 0, 30, 8, 40, 60, 0},
    {160, 320, Triangle, 523, 0, 100, 8, 50, 120, 0},
    {160, 320, Sine, 1047, 0, 30, 8, 40, 120, 0},
};

// A key: three strokes on metal, each with the out-of-tune overtone (2.76 times) of a bar.
constexpr Note Key[] = {
    {0, 140, Sine, 1047, 0, 100, 2, 0, 10, 0},   // C6
    {0, 90, Sine, 2890, 0, 25, 2, 0, 10, 0},     // its overtone
    {70, 140, Sine, 1319, 0, 100, 2, 0, 10, 0},  // E6
    {70, 90, Sine, 3640, 0, 25, 2, 0, 10, 0},    // its overtone
    {140, 200, Sine, 1175, 0, 100, 2, 0, 10, 0}, // D6, left to ring
    {140, 120, Sine, 3243, 0, 25, 2, 0, 10, 0},  // its overtone
};

// A door: the lock's clunk, then the door sliding open with a low hum.
constexpr Note Door[] = {
    {0, 60, Noise, 700, 300, 80, 2, 0, 10, 0},
    {0, 90, Sine, 140, 70, 90, 2, 0, 10, 0},
    {60, 440, Noise, 400, 1200, 60, 80, 70, 120, 0},
    {60, 440, Soft, 82, 123, 35, 80, 80, 120, 0},
};

// The exit: a whoosh of noise opening up under a tone rising two octaves, its fifth above.
constexpr Note Exit[] = {
    {0, 550, Noise, 300, 3500, 80, 150, 60, 150, 0},
    {0, 550, Triangle, 220, 880, 60, 100, 70, 150, 0},
    {0, 550, Sine, 330, 1320, 30, 100, 70, 150, 0},
};

// The worm's death: a crash, and two buzzes a little apart falling two octaves, rough as they beat.
constexpr Note Death[] = {
    {0, 300, Noise, 2500, 400, 70, 2, 0, 10, 0},
    {0, 550, Buzz, 392, 98, 80, 3, 55, 120, 0},
    {0, 550, Buzz, 370, 92, 40, 3, 55, 120, 0},
};

// A level done: C major up to the octave, its top note held over the C below.
constexpr Note Level[] = {
    {0, 140, Soft, 523, 0, 100, 6, 40, 40, 0},       // C5
    {100, 140, Soft, 659, 0, 100, 6, 40, 40, 0},     // E5
    {200, 140, Soft, 784, 0, 100, 6, 40, 40, 0},     // G5
    {300, 450, Soft, 1047, 0, 70, 6, 50, 150, 0},    // C6
    {300, 450, Triangle, 523, 0, 30, 6, 50, 150, 0}, // C5 under it
};

// Game over: down C minor from G to C, slowly, the last note sagging.
constexpr Note GameOver[] = {
    {0, 380, Triangle, 392, 0, 100, 10, 50, 80, 0},       // G4
    {0, 380, Soft, 196, 0, 30, 10, 50, 80, 0},            // an octave below
    {350, 380, Triangle, 311, 0, 100, 10, 50, 80, 0},     // E flat 4
    {350, 380, Soft, 156, 0, 30, 10, 50, 80, 0},          // an octave below
    {700, 330, Triangle, 294, 0, 100, 10, 50, 80, 0},     // D4
    {700, 330, Soft, 147, 0, 30, 10, 50, 80, 0},          // an octave below
    {1000, 500, Triangle, 262, 247, 100, 10, 60, 250, 0}, // C4
    {1000, 500, Soft, 131, 124, 30, 10, 60, 250, 0},      // an octave below
};

// A new high score: G, C, E up to a held G, then E and the high C ringing over C and E below.
constexpr Note HighScore[] = {
    {0, 110, Soft, 392, 0, 100, 6, 50, 30, 0},       // G4
    {120, 110, Soft, 523, 0, 100, 6, 50, 30, 0},     // C5
    {240, 110, Soft, 659, 0, 100, 6, 50, 30, 0},     // E5
    {360, 300, Soft, 784, 0, 100, 6, 50, 60, 0},     // G5, held
    {680, 110, Soft, 659, 0, 100, 6, 50, 30, 0},     // E5
    {800, 700, Soft, 1047, 0, 60, 6, 50, 250, 0},    // C6
    {800, 700, Triangle, 659, 0, 25, 6, 50, 250, 0}, // E5
    {800, 700, Triangle, 523, 0, 25, 6, 50, 250, 0}, // C5
    {800, 700, Triangle, 262, 0, 25, 6, 50, 250, 0}, // C4
};

struct SoundRecipe {
    const char *fileName;
    std::span<const Note> notes;
};

constexpr SoundRecipe Sounds[] = {
    {"food.wav", Food},           // an apple or cherries eaten
    {"clock.wav", Clock},         // an alarm clock eaten
    {"heart.wav", Heart},         // an extra life
    {"key.wav", Key},             // a key picked up
    {"door.wav", Door},           // a door opened
    {"exit.wav", Exit},           // the exit eaten
    {"death.wav", Death},         // the worm dies
    {"level.wav", Level},         // a level completed
    {"gameover.wav", GameOver},   // the game over
    {"highscore.wav", HighScore}, // a new high score
};

} // namespace

std::vector<SoundArt> synthesizeSounds()
{
    std::vector<SoundArt> sounds;
    for (const SoundRecipe &recipe : Sounds)
        sounds.push_back({QString::fromLatin1(recipe.fileName), wavFile(render(recipe.notes))});
    return sounds;
}

} // namespace tarso::art
