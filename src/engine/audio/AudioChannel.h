#pragma once

#include "engine/audio/AudioClip.h"

namespace vask {

/// Sounds that share a volume and stop together. Hold one as a member; it falls silent when it is destroyed.
class AudioChannel {
public:
    AudioChannel() = default;
    ~AudioChannel();
    AudioChannel(const AudioChannel&) = delete;
    AudioChannel& operator=(const AudioChannel&) = delete;

    /// Plays a clip once, over whatever else is playing. An empty clip is ignored.
    void PlayOneShot(const AudioClip& clip);

    /// Loops a clip from its start without a gap. One piece of music plays at a time.
    void PlayMusic(const AudioClip& clip);

    /// Ends all sounds of this channel and forgets its music.
    void Stop();

    /// From 0 to 1. Like muting, it also reaches the sounds that are playing.
    void SetVolume(float volume);

    /// Muted music runs on unheard.
    void SetMuted(bool isMuted);

    const AudioClip& music() const { return music_; }
    float volume() const { return volume_; }
    bool isMuted() const { return isMuted_; }

private:
    float audibleVolume() const { return isMuted_ ? 0 : volume_; }

    AudioClip music_;
    float volume_ = 1;
    bool isMuted_ = false;
};

}  // namespace vask
