#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"

namespace vask {

/// An audio output that notes what a player would have heard.
class RecordingOutput final : public AudioOutput {
public:
    void PlayOneShot(const AudioChannel&, const AudioClip& clip, float volume) override {
        effects.push_back(clip.path());
        lastEffectVolume = volume;
    }

    void PlayMusic(const AudioChannel& channel, const AudioClip& clip, float volume) override {
        musicChannel_ = &channel;
        music = clip.path();
        musicVolume = volume;
        ++musicStarts;
    }

    void SetVolume(const AudioChannel& channel, float volume) override {
        if (&channel == musicChannel_) musicVolume = volume;
    }

    void Stop(const AudioChannel& channel) override {
        if (&channel == musicChannel_) music.clear();
    }

    /// Hands over the effects played so far and forgets them.
    std::vector<std::string> TakeEffects() { return std::exchange(effects, {}); }

    std::vector<std::string> effects;
    float lastEffectVolume = 0;
    std::string music;  ///< Empty while none plays.
    float musicVolume = 0;
    int musicStarts = 0;

private:
    const AudioChannel* musicChannel_ = nullptr;
};

}  // namespace vask
