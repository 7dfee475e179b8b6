/*
 * Turns clip numbers into playback on five channels, checking each number against the loaded
 * tables first. Two throttles hold back repeated effects: system and long sounds remember one last
 * number each, battle sounds a set of numbers that are cooling down. Delayed calls lift both.
 */
#include "shell/sound/SoundManager.h"

#include <algorithm>

#include "engine/scene/Stage.h"

namespace vask {
namespace {

constexpr int kLoudestStep = 10;
constexpr float kRepeatGuardSeconds = 0.1f;

bool Has(const std::vector<AudioClip>& table, int index) {
    return index >= 0 && index < std::ssize(table);
}

// Step 5 gives a volume of 0.5 and step 12 is capped at 1. From 0 down only the mute is set and
// the volume stays as it was.
void SetStep(AudioChannel& channel, int step) {
    channel.SetMuted(step <= 0);
    if (step > 0) channel.SetVolume(static_cast<float>(std::min(step, kLoudestStep)) / kLoudestStep);
}

}  // namespace

void SoundManager::SetVolume(int bgmVolume, int seVolume) {
    SetStep(BGMsource_, bgmVolume);
    for (AudioChannel* channel : {&systemSources_, &longSources_, &battleSources_, &otherSources_}) {
        SetStep(*channel, seVolume);
    }
}

void SoundManager::PlayBGM(int index) {
    if (!Has(clips_.BGM, index)) return StopBGM();
    // Compared before the stop, or asking for the current tune would restart it.
    if (clips_.BGM[index] == BGMsource_.music()) return;
    StopBGM();
    BGMsource_.PlayMusic(clips_.BGM[index]);
}

void SoundManager::PlayBattleSE(int index) {
    // The insertion is also the test: `second` is false while the number is still cooling. The
    // range check comes first, so an unknown number never enters the set.
    if (!Has(clips_.BattleSE, index) || !coolingSEIndexes_.insert(index).second) return;
    battleSources_.PlayOneShot(clips_.BattleSE[index]);
    CallAfter(sameSECoolTime, [this, index] { coolingSEIndexes_.erase(index); });
}

void SoundManager::PlayOtherSE(int index) {
    if (Has(clips_.OtherSE, index)) PlayOtherSE(clips_.OtherSE[index]);
}

void SoundManager::OnCreate() {
    if (!BecomeInstance(Instance, *this)) return;
    if (Result<ClipTables> clips = ClipTables::Load()) {
        clips_ = *std::move(clips);
    } else {
        LogError("{}", clips.error().message);
    }
}

// Numbers 3, 3 in quick succession sound once, but 3, 4, 3 sound three times, as each new number
// replaces the last. `lastIndex` must be a member, because the delayed call writes to it after
// this method has returned.
void SoundManager::PlayUnlessLast(AudioChannel& channel, const std::vector<AudioClip>& table, int index,
                                  int& lastIndex) {
    if (!Has(table, index) || index == lastIndex) return;
    channel.PlayOneShot(table[index]);
    lastIndex = index;
    CallAfter(kRepeatGuardSeconds, [&lastIndex] { lastIndex = kNone; });
}

}  // namespace vask
