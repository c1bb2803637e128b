// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

namespace tarso::art {

// A tiny synthesizer for the game's effects. Every step is integer arithmetic (its own sine,
// its own noise), so that the same recipe gives the same bytes with any compiler and library.

constexpr int SampleRate = 22050;

enum class Wave {
    Sine,     // pure and round: bells, the heart
    Triangle, // a little brighter, still soft
    Soft,     // a square's first three odd harmonics: hollow like a square, without its hiss
    Buzz,     // a sawtooth's first six harmonics: rough, for the worm's death
    Noise,    // white noise through a low pass whose corner is the note's pitch
};

// One note of a sound. Its envelope rises linearly from silence, falls along a quadratic curve
// to its sustain level and fades linearly back to silence, so that no note clicks in or out.
// The recipes give every field, in this order, as one row each.
struct Note {
    int atMs;     // where it starts in the sound
    int lengthMs; // from its first to its last sample
    Wave wave;
    int fromHz; // pitch at its start (for noise, the corner of its low pass)
    int toHz;   // pitch at its end, reached in a straight glide; 0 keeps fromHz
    int level;  // its share of the mix, in percent
    int attackMs;
    int sustain; // in percent of the peak
    int releaseMs;
    int pulseHz; // struck this often a second, like an alarm bell's hammer; 0 for never
};

// The notes mixed and scaled so that the loudest sample lies at -3 dBFS.
std::vector<std::int16_t> render(std::span<const Note> notes);

// The samples as a RIFF WAV file: PCM, 16-bit little-endian, mono, at SampleRate.
QByteArray wavFile(const std::vector<std::int16_t> &samples);

} // namespace tarso::art
