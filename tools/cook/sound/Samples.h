#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace vask {

constexpr int kSampleRate = 44100;

/// Sound at `kSampleRate` with full scale at 1; the channels of stereo alternate.
using Samples = std::vector<float>;

/// Reads a file of bare 32-bit floats.
Result<Samples> ReadRawSamples(const std::string& file);

/// Writes the format that the file's extension names.
Status EncodeSamples(const Samples& samples, int channels, const std::string& file);

/// Adds `layer` to `mix`, which grows as needed.
void MixInto(Samples& mix, const Samples& layer);

/// Cuts a sound to `length` samples and lets the rest ring on over its start, as it would if it were played again.
Samples WrappedRound(const Samples& samples, size_t length);

/// Sets the level of the loudest stretch of `window` samples to `decibels` (RMS, below full scale), and rounds off
/// the peaks that would clip. Fails on silence.
Status SetLoudness(Samples& samples, size_t window, float decibels);

}  // namespace vask
