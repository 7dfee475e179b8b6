#pragma once

#include "engine/scene/Component.h"

namespace vask {

class Button;

/// Repeats the click of the button on its object while a finger rests there, which makes a pair of buttons a stepper:
/// `"Button": {"onClick": "PressAddButton"}, "LongPress": {}`. Disabling or hiding the button ends the press.
class LongPress final : public Component {
public:
    int waitHold = 22;  ///< Frames before the first repeat.
    int threshold = 1;  ///< Frames between two repeats.

    FIELDS(waitHold, threshold)

    /// From the finger's landing until it lifts; false during the click that follows.
    bool isPush() const { return isPush_; }

    /// Takes one frame off the time held.
    void SetBack() { --waitDuration_; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { PullNagaoshi(); }

    void PushNagaoshi() { isPush_ = true; }
    void PullNagaoshi();

    Ref<Button> button_;
    bool isPush_ = false;
    int duration_ = 0;      ///< Frames since the last repeat.
    int waitDuration_ = 0;  ///< Frames held.
};

}  // namespace vask
