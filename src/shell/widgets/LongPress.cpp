/*
 * Counts the frames for which the button is held and emits its onClick as repeats. Lifting the
 * finger, an unusable button and disabling this component all reset the count.
 */
#include "shell/widgets/LongPress.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

namespace vask {

void LongPress::OnCreate() {
    button_ = object().Get<Button>();
    if (!button_) return LogError("a long press needs a button on its object");
    button_->onDown.Connect(this, [this] { PushNagaoshi(); });
    button_->onUp.Connect(this, [this] { PullNagaoshi(); });
}

void LongPress::OnUpdate() {
    if (!isPush_) return;
    if (!button_->isUsable()) return PullNagaoshi();

    ++duration_;
    ++waitDuration_;
    // With the defaults 22 and 1 the first repeat comes in frame 23, the next in 25 and 27, as
    // only duration_ starts over.
    if (waitDuration_ <= waitHold || duration_ <= threshold) return;
    duration_ = 0;
    button_->onClick.Emit();
}

void LongPress::PullNagaoshi() {
    isPush_ = false;
    duration_ = 0;
    waitDuration_ = 0;
}

}  // namespace vask
