#pragma once

#include "base/Service.h"
#include "engine/audio/AudioOutput.h"

namespace vask {

/// Lets every `AudioChannel` reach the output that the engine was given.
class Audio : public Service<Audio> {
public:
    /// The output must outlive this. Without one, the game is silent.
    explicit Audio(AudioOutput* output) : output_(output ? *output : silence_) {}

    AudioOutput& output() { return output_; }

private:
    SilentOutput silence_;
    AudioOutput& output_;
};

}  // namespace vask
