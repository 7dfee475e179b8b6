#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

#include "base/Log.h"
#include "engine/audio/AudioClip.h"

namespace vask {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 32;
constexpr int kAnyGroup = -1;
/// Effects stay in memory within this, as the mixer holds them: beyond it, those that were played longest ago and
/// are silent now are let go, to be read again when next played. Reading one takes a fraction of a millisecond.
constexpr size_t kEffectBudgetBytes = 1 << 20;

struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// A free voice or, in a din, the one that has played longest.
int PickVoice() {
    const int voice = Mix_GroupAvailable(kAnyGroup);
    return voice >= 0 ? voice : Mix_GroupOldest(kAnyGroup);
}

void ReportUnplayable(const AudioClip& clip) {
    LogError("{}: cannot be played: {}", clip.file(), Mix_GetError());
}

}  // namespace

/// What is loaded and playing while the device is open. Effects stay in memory within a budget; music is streamed.
struct MixerOutput::Device {
    struct Effect {
        std::unique_ptr<Mix_Chunk, Free> chunk;  ///< Null for a clip that cannot be played, which is not tried again.
        uint64_t lastPlay = 0;
    };

    Mix_Chunk* EffectOf(const AudioClip& clip) {
        const auto [entry, isNew] = effects.try_emplace(clip.file());
        Effect& effect = entry->second;
        effect.lastPlay = ++plays;
        if (isNew) {
            effect.chunk.reset(Mix_LoadWAV(clip.file().c_str()));
            if (!effect.chunk) ReportUnplayable(clip);
            LetGoOverBudget();
        }
        return effect.chunk.get();
    }

    size_t EffectBytes() const {
        size_t bytes = 0;
        for (const auto& [file, effect] : effects) bytes += effect.chunk ? effect.chunk->alen : 0;
        return bytes;
    }

    /// Never the effect just asked for, which is the last played.
    void LetGoOverBudget() {
        for (size_t bytes = EffectBytes(); bytes > kEffectBudgetBytes;) {
            auto oldest = effects.end();
            for (auto entry = effects.begin(); entry != effects.end(); ++entry) {
                const Effect& effect = entry->second;
                const bool canGo = effect.chunk && effect.lastPlay < plays && !IsPlaying(effect.chunk.get());
                if (canGo && (oldest == effects.end() || effect.lastPlay < oldest->second.lastPlay)) oldest = entry;
            }
            if (oldest == effects.end()) return;
            bytes -= oldest->second.chunk->alen;
            effects.erase(oldest);
        }
    }

    static bool IsPlaying(Mix_Chunk* chunk) {
        for (int voice = 0; voice < kVoices; ++voice) {
            if (Mix_Playing(voice) && Mix_GetChunk(voice) == chunk) return true;
        }
        return false;
    }

    std::unordered_map<std::string, Effect> effects;
    uint64_t plays = 0;
    std::array<const AudioChannel*, kVoices> voiceOwners{};
    std::unique_ptr<Mix_Music, Free> music;
    const AudioChannel* musicOwner = nullptr;
};

MixerOutput::MixerOutput() = default;

MixerOutput::~MixerOutput() {
    if (!device_) return;
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerOutput::PlayOneShot(const AudioChannel& channel, const AudioClip& clip, float volume) {
    if (!OpenDevice()) return;
    Mix_Chunk* effect = device_->EffectOf(clip);
    const int voice = PickVoice();
    if (!effect || voice < 0) return;
    device_->voiceOwners[voice] = &channel;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, effect, 0);
}

size_t MixerOutput::effectBytes() const {
    return device_ ? device_->EffectBytes() : 0;
}

void MixerOutput::PlayMusic(const AudioChannel& channel, const AudioClip& clip, float volume) {
    if (!OpenDevice()) return;
    device_->music.reset(Mix_LoadMUS(clip.file().c_str()));
    device_->musicOwner = &channel;
    if (!device_->music) return ReportUnplayable(clip);
    constexpr int kForever = -1;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(device_->music.get(), kForever);
}

void MixerOutput::SetVolume(const AudioChannel& channel, float volume) {
    if (!device_) return;
    if (device_->musicOwner == &channel) Mix_VolumeMusic(MixerVolume(volume));
    for (int voice = 0; voice < kVoices; ++voice) {
        if (device_->voiceOwners[voice] == &channel) Mix_Volume(voice, MixerVolume(volume));
    }
}

void MixerOutput::Stop(const AudioChannel& channel) {
    if (!device_) return;
    if (device_->musicOwner == &channel) device_->music.reset();
    for (int voice = 0; voice < kVoices; ++voice) {
        if (device_->voiceOwners[voice] == &channel) Mix_HaltChannel(voice);
    }
}

bool MixerOutput::OpenDevice() {
    if (std::exchange(hasTriedToOpen_, true)) return device_ != nullptr;
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!hasDriver || Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferSamples) != 0) {
        LogWarning("Playing without sound: {}", SDL_GetError());
        if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    device_ = std::make_unique<Device>();
    return true;
}

}  // namespace vask
