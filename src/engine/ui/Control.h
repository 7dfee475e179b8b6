#pragma once

#include "base/Fields.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"

namespace vask {

/// A widget that takes the touches on its box, one finger at a time. Each `OnTouchDown` is followed by exactly one
/// `OnTouchUp`, whatever happens to the control meanwhile. While not interactable it swallows touches and is dimmed.
class Control : public Widget {
public:
    bool isInteractable = true;

    FIELDS(isInteractable)

    void SetInteractable(bool isOn) { isInteractable = isOn; }
    /// Interactable, enabled and shown.
    bool isUsable() const;
    bool isTouched() const { return isTouched_; }

    Depth depth() const override { return Depth::Control; }

    /// False lets touches through to whatever lies below.
    virtual bool takesTouches() const { return true; }
    /// Whether a tap on it does something, as opposed to a drag or nothing at all.
    virtual bool isTappable() const { return true; }
    /// What the colours of its object and of all the children are multiplied by.
    virtual Color Tint() const;

protected:
    virtual void OnTouchDown(const Touch&) {}
    virtual void OnTouchMove(const Touch&) {}
    /// `isTap` says that the finger was lifted on the control, not elsewhere and not by a cancellation.
    virtual void OnTouchUp(const Touch&, bool /*isTap*/) {}

    /// Asked while a control inside this one has the touch: true takes it away from that control.
    virtual bool ClaimsTouch(const Touch&) { return false; }
    /// True keeps the controls around this one from claiming its touch.
    virtual bool keepsTouch() const { return false; }
    /// True when the wheel was used; otherwise it is offered to the controls around this one.
    virtual bool OnWheel(float /*notches*/) { return false; }

    void OnDestroy() override;

private:
    friend class TouchRouter;

    void BeginTouch(const Touch& touch);
    void EndTouch(const Touch& touch, bool isTap);

    bool isTouched_ = false;
};

}  // namespace vask
