// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include <QtEndian>

#include <algorithm>

namespace tarso::art {

namespace {

// Samples are Q15 (32768 is full scale); phases count a full turn as 2^32, so that they wrap
// by themselves.
constexpr std::int64_t One = 1 << 15;
// 32768 · 10^(-3/20): the peak every sound is scaled to, loud but clear of clipping.
constexpr std::int64_t PeakSample = 23197;

int samplesOf(int ms)
{
    return int(std::int64_t(ms) * SampleRate / 1000);
}

// sin(u · 90°) ≈ u (a - u² (b - u² c)) for u in [-1, 1]: exact at 0 and ±90°, flat at ±90°,
// with the true slope at 0; off by less than 0.0002. The coefficients are Q30.
int sine(std::uint32_t phase)
{
    constexpr std::int64_t A = 1686629713; // π/2
    constexpr std::int64_t B = 688904866;  // π - 5/2
    constexpr std::int64_t C = 76016977;   // π/2 - 3/2
    constexpr std::int64_t Quarter = std::int64_t(1) << 30;
    constexpr std::int64_t Half = std::int64_t(1) << 31;
    // From a turn to -180°..180°, then folded onto -90°..90°, where the polynomial holds.
    std::int64_t u = std::int32_t(phase);
    if (u > Quarter)
        u = Half - u;
    else if (u < -Quarter)
        u = -Half - u;
    const std::int64_t u2 = u * u >> 30;
    const std::int64_t poly = A - (u2 * (B - (u2 * C >> 30)) >> 30);
    return int(u * poly >> 45);
}

int triangle(std::uint32_t phase)
{
    // Starts at zero and rises, as the sine does.
    const int step = int((phase + (std::uint32_t(1) << 30)) >> 16); // 0 .. 65535
    const int distance = step > 32768 ? step - 32768 : 32768 - step;
    return 32768 - 2 * distance;
}

// A few harmonics only, so that even the highest note keeps its overtones below 6 kHz; the
// divisors bring each wave's peak to about full scale.
int softSquare(std::uint32_t phase)
{
    return (15 * sine(phase) + 5 * sine(3 * phase) + 3 * sine(5 * phase)) / 14;
}

int buzz(std::uint32_t phase)
{
    return (60 * sine(phase) + 30 * sine(2 * phase) + 20 * sine(3 * phase) + 15 * sine(4 * phase) + 12 * sine(5 * phase)
            + 10 * sine(6 * phase))
           / 98;
}

// Marsaglia's xorshift: tiny, and the same numbers everywhere.
class Noise {
public:
    explicit Noise(std::uint32_t seed) : m_state(seed | 1) {}

    int next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return int(std::int32_t(m_state) >> 16);
    }

private:
    std::uint32_t m_state;
};

// Two one-pole low passes in a row, 12 dB an octave: the noise loses its hiss but keeps its
// rush. The coefficient w / (1 + w), w = 2π f / rate, stays below 1 at any corner.
class LowPass {
public:
    int filter(int sample, int cornerHz)
    {
        const std::int64_t k = std::int64_t(710) * cornerHz * 65536 / (std::int64_t(113) * SampleRate + 710 * cornerHz);
        m_first += (sample - m_first) * k >> 16;
        m_second += (m_first - m_second) * k >> 16;
        return int(m_second);
    }

private:
    std::int64_t m_first = 0;
    std::int64_t m_second = 0;
};

// The envelope at sample i of n, Q15.
std::int64_t envelope(const Note &note, int i, int n)
{
    // At least a sample each way, and never more rise than the half of the note.
    const int attack = std::clamp(samplesOf(note.attackMs), 1, n / 2);
    const int release = std::clamp(samplesOf(note.releaseMs), 1, n - attack);
    const int body = n - attack - release;
    const std::int64_t sustain = note.sustain * One / 100;
    if (i < attack)
        return i * One / attack;
    if (i < attack + body) {
        const std::int64_t left = One - std::int64_t(i - attack) * One / body; // 1 .. 0
        return sustain + ((One - sustain) * (left * left >> 15) >> 15);
    }
    return sustain * (n - i) / release;
}

void mixNote(const Note &note, std::uint32_t seed, std::vector<std::int64_t> &mix)
{
    const int start = samplesOf(note.atMs);
    const int n = samplesOf(note.lengthMs);
    if (n < 2)
        return;
    const int toHz = note.toHz != 0 ? note.toHz : note.fromHz;
    Noise noise(seed);
    LowPass lowPass;
    std::uint32_t phase = 0;
    // A quarter turn behind, so that each stroke of the hammer starts from silence.
    std::uint32_t pulsePhase = std::uint32_t(3) << 30;
    for (int i = 0; i < n; ++i) {
        const std::int64_t milliHz = std::int64_t(note.fromHz) * 1000 + std::int64_t(toHz - note.fromHz) * 1000 * i / n;
        int sample = 0;
        switch (note.wave) {
        case Wave::Sine: sample = sine(phase); break;
        case Wave::Triangle: sample = triangle(phase); break;
        case Wave::Soft: sample = softSquare(phase); break;
        case Wave::Buzz: sample = buzz(phase); break;
        case Wave::Noise: sample = lowPass.filter(noise.next(), int(milliHz / 1000)); break;
        }
        phase += std::uint32_t((milliHz << 32) / (std::int64_t(SampleRate) * 1000));
        std::int64_t gain = envelope(note, i, n);
        if (note.pulseHz != 0) {
            gain = gain * ((One + sine(pulsePhase)) / 2) >> 15;
            pulsePhase += std::uint32_t((std::int64_t(note.pulseHz) << 32) / SampleRate);
        }
        mix[std::size_t(start + i)] += (sample * gain >> 15) * note.level;
    }
}

} // namespace

std::vector<std::int16_t> render(std::span<const Note> notes)
{
    int length = 0;
    for (const Note &note : notes)
        length = std::max(length, samplesOf(note.atMs) + samplesOf(note.lengthMs));
    std::vector<std::int64_t> mix(std::size_t(length), 0);
    // Each noise its own numbers, the same ones each time.
    std::uint32_t seed = 0x2545f491;
    for (const Note &note : notes) {
        mixNote(note, seed, mix);
        seed = seed * 1664525 + 1013904223;
    }

    std::int64_t peak = 1;
    for (const std::int64_t sample : mix)
        peak = std::max(peak, sample < 0 ? -sample : sample);
    std::vector<std::int16_t> samples;
    samples.reserve(mix.size());
    for (const std::int64_t sample : mix) {
        const std::int64_t scaled = sample * PeakSample;
        samples.push_back(std::int16_t((scaled + (scaled < 0 ? -peak : peak) / 2) / peak));
    }
    return samples;
}

QByteArray wavFile(const std::vector<std::int16_t> &samples)
{
    constexpr int HeaderSize = 44;
    const auto dataSize = quint32(samples.size() * 2);
    QByteArray wav(HeaderSize + qsizetype(dataSize), '\0');
    char *out = wav.data();
    const auto put32 = [&](int at, quint32 value) { qToLittleEndian(value, out + at); };
    const auto put16 = [&](int at, quint16 value) { qToLittleEndian(value, out + at); };
    std::copy_n("RIFF", 4, out);
    put32(4, 36 + dataSize);
    std::copy_n("WAVEfmt ", 8, out + 8);
    put32(16, 16); // the size of the format chunk for plain PCM
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, SampleRate);
    put32(28, SampleRate * 2); // bytes a second
    put16(32, 2);              // bytes a sample
    put16(34, 16);             // bits a sample
    std::copy_n("data", 4, out + 36);
    put32(40, dataSize);
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], out + HeaderSize + 2 * i);
    return wav;
}

} // namespace tarso::art
