/*
 * Keeps the playbacks in the order they were added and removes them only at the end of Step(), so
 * a kill from within a call never destroys the playback being advanced.
 */
#include "engine/tween/Tweener.h"

namespace vask {

Tween Tweener::Add(std::unique_ptr<Playback> playback) {
    return Tween(*playbacks_.emplace_back(std::move(playback)));
}

void Tweener::KillAllOf(const Tracked& target) {
    for (const auto& playback : playbacks_) {
        if (playback->Changes(target)) playback->Kill();
    }
}

void Tweener::Step(float deltaTime, float unscaledDeltaTime) {
    // A call may add tweens and so reallocate the vector, hence the index and the count fixed
    // beforehand.
    for (size_t i = 0, count = playbacks_.size(); i < count; ++i) {
        Playback& playback = *playbacks_[i];
        playback.Advance(playback.isUnscaled() ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(playbacks_, [](const auto& playback) { return !playback->IsRunning(); });
}

}  // namespace vask
