#pragma once

#include <set>

#include "engine/audio/AudioChannel.h"
#include "engine/scene/Component.h"
#include "model/ClipTables.h"

namespace vask {

/// The music channel and the four effect channels. It plays clips by number, ignores numbers that it does not have,
/// and keeps an effect from piling up on itself. Code that knows its sound calls `Play` of Shell.h.
class SoundManager : public Component {
public:
    static inline Ref<SoundManager> Instance;

    float sameSECoolTime = 0.1f;  ///< Game seconds before a battle effect may sound again.

    FIELDS(sameSECoolTime)

    /// In steps from 0, which mutes, to 10.
    void SetVolume(int bgmVolume, int seVolume);

    /// The tune that is playing goes on; an unknown number stops the music.
    void PlayBGM(int index);
    void StopBGM() { BGMsource_.Stop(); }

    /// Dropped while the same number is the last that its channel played, for a tenth of a second.
    void PlaySystemSE(int index) { PlayUnlessLast(systemSources_, clips_.SystemSE, index, nowPlaySystemSENumber_); }
    void PlayLongSE(int index) { PlayUnlessLast(longSources_, clips_.LongSE, index, nowPlayLongSENumber_); }

    /// Each number cools down by itself.
    void PlayBattleSE(int index);
    void ResetBattleSECoolTime() { coolingSEIndexes_.clear(); }

    /// On the battle channel, without a cooldown.
    void PlaySetSE(const AudioClip& clip) { battleSources_.PlayOneShot(clip); }

    void PlayOtherSE(int index);
    void PlayOtherSE(const AudioClip& clip) { otherSources_.PlayOneShot(clip); }

    void StopSystemSE() { systemSources_.Stop(); }
    void StopBattleSE() { battleSources_.Stop(); }
    void StopMagicSE() { otherSources_.Stop(); }
    void StopLongSE() { longSources_.Stop(); }

private:
    static constexpr int kNone = -1;

    void OnCreate() override;
    void PlayUnlessLast(AudioChannel& channel, const std::vector<AudioClip>& table, int index, int& lastIndex);

    ClipTables clips_;
    AudioChannel BGMsource_;
    AudioChannel systemSources_;
    AudioChannel longSources_;
    AudioChannel battleSources_;
    AudioChannel otherSources_;
    int nowPlaySystemSENumber_ = kNone;
    int nowPlayLongSENumber_ = kNone;
    std::set<int> coolingSEIndexes_;
};

}  // namespace vask
