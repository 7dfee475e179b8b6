/*
 * Places motions on a time line and hands them to the Tweener. `lastStart_` is where the newest
 * step begins, and `length_` is the latest end of any step so far.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/tween/Playback.h"
#include "engine/tween/Tweener.h"

namespace vask {

Sequence& Sequence::Then(Motion motion) {
    // After a motion of 0.3 seconds joined by one of 0.5, the next starts at 0.5. After an endless
    // one the start is infinite, so it never comes.
    lastStart_ = length_;
    return Join(std::move(motion));
}

Sequence& Sequence::Join(Motion motion) {
    length_ = std::max(length_, lastStart_ + motion.Length());
    steps_.push_back({lastStart_, std::move(motion)});
    return *this;
}

Sequence& Sequence::Wait(float seconds) {
    return Then(Motion(nullptr, seconds, [] { return [](float) {}; }));
}

Sequence& Sequence::Call(std::function<void()> function) {
    // A motion that takes no time is shown exactly once.
    return Then(Motion(nullptr, 0, [function = std::move(function)] { return [function](float) { function(); }; }));
}

Sequence& Sequence::Unscaled() {
    isUnscaled_ = true;
    return *this;
}

Tween Sequence::Play(const Tracked* owner) {
    Sequence played = std::exchange(*this, {});
    return Tweener::Get().Add(std::make_unique<Playback>(owner, std::move(played.steps_), played.isUnscaled_));
}

}  // namespace vask
