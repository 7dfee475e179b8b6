#pragma once

namespace vask {

class AudioChannel;
class AudioClip;

/// Where sound ends up. A channel is passed only to tell its sounds from those of the others; volumes run from 0 to 1.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayOneShot(const AudioChannel& channel, const AudioClip& clip, float volume) = 0;

    /// Loops a clip in place of the music that is playing, whichever channel started it.
    virtual void PlayMusic(const AudioChannel& channel, const AudioClip& clip, float volume) = 0;

    virtual void SetVolume(const AudioChannel& channel, float volume) = 0;
    virtual void Stop(const AudioChannel& channel) = 0;
};

/// For runs without a screen.
class SilentOutput final : public AudioOutput {
public:
    void PlayOneShot(const AudioChannel&, const AudioClip&, float) override {}
    void PlayMusic(const AudioChannel&, const AudioClip&, float) override {}
    void SetVolume(const AudioChannel&, float) override {}
    void Stop(const AudioChannel&) override {}
};

}  // namespace vask
