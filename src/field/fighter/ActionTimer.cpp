/*
 * Counts a wind-up in seconds and mirrors it on a bar; only a strike resets the count, Rest does
 * not.
 */
#include "field/fighter/ActionTimer.h"

#include <algorithm>

#include "engine/render/WorldBar.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"

namespace vask {

bool ActionTimer::Charge(WorldBar& bar, float actionTime) {
    if (!bar.object().isActive()) bar.object().Show();
    isCharging_ = true;
    seconds_ += DeltaTime();
    // Capped, since the last frame usually overshoots the action time.
    bar.value = std::min(seconds_, actionTime) / actionTime;
    if (seconds_ <= actionTime) return false;
    seconds_ = 0;
    return true;
}

void ActionTimer::Rest(WorldBar& bar) {
    if (bar.object().isActive()) bar.object().Hide();
    isCharging_ = false;
}

}  // namespace vask
