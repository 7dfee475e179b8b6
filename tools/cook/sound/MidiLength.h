#pragma once

#include <string_view>

#include "base/Result.h"

namespace vask {

/// The seconds from the start of a standard MIDI file to the end of its last bar, with every change of tempo.
Result<double> MidiLength(std::string_view bytes);

}  // namespace vask
