#pragma once

#include <cstddef>
#include <memory>

#include "engine/audio/AudioOutput.h"

namespace vask {

/// The sound card, through SDL2_mixer. It is opened by the first sound; a machine without one stays silent.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput();
    ~MixerOutput() override;

    void PlayOneShot(const AudioChannel& channel, const AudioClip& clip, float volume) override;
    void PlayMusic(const AudioChannel& channel, const AudioClip& clip, float volume) override;
    void SetVolume(const AudioChannel& channel, float volume) override;
    void Stop(const AudioChannel& channel) override;

    /// What the effects held in memory take.
    size_t effectBytes() const;

private:
    struct Device;

    bool OpenDevice();

    std::unique_ptr<Device> device_;
    bool hasTriedToOpen_ = false;
};

}  // namespace vask
