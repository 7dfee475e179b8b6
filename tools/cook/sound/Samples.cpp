/*
 * Moves sound between raw float files and memory, and mixes, loops and levels it there. Levelling
 * measures the loudest stretch, scales the whole sound to the wanted level, then bends the peaks
 * that come out too high. Encoding is left to sox, which gets the samples through a scratch file.
 */
#include "cook/sound/Samples.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/store/Files.h"
#include "cook/sound/Process.h"

namespace vask {
namespace {

constexpr float kSilence = 1e-5f;

/// Peaks bend from the knee towards the ceiling, which leaves room for the overshoot of lossy coding.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.85f;

// Keeps a running sum of squares: each sample enters it, and the one a window earlier leaves. The
// sum is divided by the full window even when the sound is shorter, so a quarter of a window at a
// steady 0.5 counts as 0.25.
float LoudestRms(const Samples& samples, size_t window) {
    double energy = 0;
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        loudest = std::max(loudest, energy);
    }
    return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

float Limited(float sample) {
    constexpr float kRoom = kCeiling - kKnee;
    const float excess = std::abs(sample) - kKnee;
    // The curve leaves the knee with a slope of 1, so there is no kink. A sample of 1 has an
    // excess of 0.4 and comes out at about 0.83.
    return excess <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
}

}  // namespace

Result<Samples> ReadRawSamples(const std::string& file) {
    const Result<std::string> bytes = ReadFile(file);
    if (!bytes) return bytes.error();
    Samples samples(bytes->size() / sizeof(float));
    if (samples.empty()) return Fail("makes no sound");
    std::memcpy(samples.data(), bytes->data(), samples.size() * sizeof(float));
    return samples;
}

Status EncodeSamples(const Samples& samples, int channels, const std::string& file) {
    const ScratchFolder scratch;
    const std::string raw = scratch.PathOf("samples.f32");
    const std::string_view bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    if (Status written = WriteFile(raw, bytes); !written) return written;
    // -R and -D leave out all that is random, so that the same sound gives the same file.
    const Result<std::string> printed = RunProgram(
        {"sox", "-R", "-D", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), raw, "-b", "16", file});
    return printed ? Status() : printed.error();
}

void MixInto(Samples& mix, const Samples& layer) {
    mix.resize(std::max(mix.size(), layer.size()));
    for (size_t i = 0; i < layer.size(); ++i) mix[i] += layer[i];
}

Samples WrappedRound(const Samples& samples, size_t length) {
    Samples loop(length);
    // With a length of 4, samples 4 and 5 are added to 0 and 1. A sound shorter than the length
    // ends in silence.
    for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
    return loop;
}

Status SetLoudness(Samples& samples, size_t window, float decibels) {
    const float rms = LoudestRms(samples, window);
    // Keeps the division below from blowing up near silence. An RMS of 0.25 and a level of -20
    // give a gain of 0.1 / 0.25 = 0.4.
    if (rms < kSilence) return Fail("makes no sound");
    const float gain = std::pow(10.f, decibels / 20) / rms;
    for (float& sample : samples) sample = Limited(sample * gain);
    return {};
}

}  // namespace vask
