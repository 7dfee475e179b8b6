/*
 * Forwards a channel's sounds to the shared output, passing itself as their identity and its
 * volume with muting applied.
 */
#include "engine/audio/AudioChannel.h"

#include <algorithm>

#include "engine/audio/Audio.h"

namespace vask {

AudioChannel::~AudioChannel() {
    // The service may already be gone at shutdown, and Stop needs it.
    if (Audio::Exists()) Stop();
}

void AudioChannel::PlayOneShot(const AudioClip& clip) {
    // A muted channel starts no effect at all, whereas music starts at volume 0.
    if (clip && audibleVolume() > 0) Audio::Get().output().PlayOneShot(*this, clip, audibleVolume());
}

void AudioChannel::PlayMusic(const AudioClip& clip) {
    if (!clip) return Stop();
    music_ = clip;
    Audio::Get().output().PlayMusic(*this, clip, audibleVolume());
}

void AudioChannel::Stop() {
    music_ = {};
    Audio::Get().output().Stop(*this);
}

void AudioChannel::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Audio::Get().output().SetVolume(*this, audibleVolume());
}

void AudioChannel::SetMuted(bool isMuted) {
    isMuted_ = isMuted;
    Audio::Get().output().SetVolume(*this, audibleVolume());
}

}  // namespace vask
