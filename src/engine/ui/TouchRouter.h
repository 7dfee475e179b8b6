#pragma once

#include <vector>

#include "base/Ref.h"
#include "engine/input/Input.h"

namespace vask {

class Control;

/// Follows each finger from the control on which it came down to its release.
class TouchRouter {
public:
    void Route(const Input& input);
    bool isNewTouchOverWidget() const { return isNewTouchOverWidget_; }

private:
    /// A finger that came down on a control.
    struct Grip {
        Touch touch;
        Ref<Control> control;
        bool isActive = false;  ///< False while the control only swallows the touch.
    };

    void Press(Control& control, const InputEvent& event);
    void Move(Grip& grip, Vec2 position);
    void Lift(const InputEvent& event);
    void Turn(const InputEvent& wheel);
    void ReleaseUnusableControls();
    Grip* GripOf(int finger);

    static void Take(Grip& grip, Control& control);
    static void LetGo(Grip& grip, bool isTap);
    static Control* Claimant(const Grip& grip);

    std::vector<Grip> grips_;
    bool isNewTouchOverWidget_ = false;
};

}  // namespace vask
