/*
 * Steps the listed animators and drops those that are gone or stopped; `isListed_` prevents double
 * entries.
 */
#include "engine/animation/Animators.h"

#include "engine/animation/Animator.h"

namespace vask {

void Animators::Add(Animator& animator) {
    if (!std::exchange(animator.isListed_, true)) running_.emplace_back(animator);
}

void Animators::Step(float deltaTime) {
    // By index, since an event may show further animators.
    for (size_t i = 0, count = running_.size(); i < count; ++i) {
        Animator* animator = running_[i].get();
        if (animator && animator->isRunning()) animator->Advance(deltaTime);
    }
    // Removal waits until the loop is over, so indices hold; clearing the flag lets Add list a
    // stopped animator again.
    std::erase_if(running_, [](const Ref<Animator>& animator) {
        if (animator) animator->isListed_ = animator->isRunning();
        return !animator || !animator->isListed_;
    });
}

}  // namespace vask
