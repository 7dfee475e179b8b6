/*
 * Reaches the playback through a weak reference, so a handle that has outlived it reports not
 * running and ignores Kill().
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Playback.h"
#include "engine/tween/Tweener.h"

namespace vask {

Tween::Tween(Playback& playback) : playback_(&playback) {}

bool Tween::IsRunning() const {
    return playback_ && playback_->IsRunning();
}

void Tween::Kill() const {
    if (playback_) playback_->Kill();
}

void KillTweens(const Tracked& target) {
    Tweener::Get().KillAllOf(target);
}

}  // namespace vask
