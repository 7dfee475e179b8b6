/*
 * Turns the frame's input events into touches that begin, move and end on controls. A finger that
 * comes down on a control gets a grip, which lasts until that finger lifts or is cancelled. An
 * outer control may claim the touch at the press or at a later move, and the grip then passes to
 * it.
 */
#include "engine/ui/TouchRouter.h"

#include <utility>

#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Ui.h"

namespace vask {
namespace {

Control* ControlAround(Control& inner) {
    for (Box* box = inner.box().parent(); box; box = box->parent()) {
        if (Control* control = box->control()) return control;
    }
    return nullptr;
}

bool IsFree(const Control& control) {
    return control.isUsable() && !control.isTouched();
}

}  // namespace

void TouchRouter::Route(const Input& input) {
    using Kind = InputEvent::Kind;
    isNewTouchOverWidget_ = false;
    ReleaseUnusableControls();
    for (const InputEvent& event : input.events()) {
        if (event.kind == Kind::FingerDown) {
            Control* control = Ui::Get().ControlAt(event.position);
            // Other fingers leave the flag as it is.
            if (input.newPrimaryTouch() == event.position) isNewTouchOverWidget_ = control != nullptr;
            if (control) Press(*control, event);
        } else if (event.kind == Kind::FingerMove) {
            if (Grip* grip = GripOf(event.finger)) Move(*grip, event.position);
        } else if (event.kind == Kind::FingerUp || event.kind == Kind::FingerCancel) {
            Lift(event);
        } else if (event.kind == Kind::Wheel) {
            Turn(event);
        }
        // Handling an event may hide or disable controls, which must not receive the next one.
        ReleaseUnusableControls();
    }
}

void TouchRouter::Press(Control& control, const InputEvent& event) {
    // The grip is kept even if no control takes it, so that a later move can still offer it to an
    // outer one.
    Grip& grip = grips_.emplace_back(Grip{{event.finger, event.position, event.position}, control});
    Control* claimant = Claimant(grip);
    if (claimant || IsFree(control)) Take(grip, claimant ? *claimant : control);
}

void TouchRouter::Move(Grip& grip, Vec2 position) {
    if (position == grip.touch.position) return;
    grip.touch.position = position;
    if (Control* claimant = Claimant(grip)) {
        // The inner control hears that its touch ended without a tap before the outer one begins.
        LetGo(grip, false);
        Take(grip, *claimant);
    }
    if (grip.isActive) grip.control->OnTouchMove(grip.touch);
}

void TouchRouter::Lift(const InputEvent& event) {
    Grip* grip = GripOf(event.finger);
    if (!grip) return;
    const bool isLifted = event.kind == InputEvent::Kind::FingerUp;
    if (isLifted) Move(*grip, event.position);
    // The move above may have passed the touch outwards, so the control compared is the one
    // holding it now. A cancelled finger never taps.
    LetGo(*grip, isLifted && grip->control == Ui::Get().ControlAt(event.position));
    std::erase_if(grips_, [&](const Grip& held) { return held.touch.finger == event.finger; });
}

void TouchRouter::Turn(const InputEvent& wheel) {
    // The wheel goes outwards from the topmost control until one accepts it.
    for (Control* control = Ui::Get().ControlAt(wheel.position); control; control = ControlAround(*control)) {
        if (control->isUsable() && control->OnWheel(wheel.wheel)) return;
    }
}

/// Done here rather than at the moment of hiding, so that `onUp` never runs in the middle of a screen's own update.
void TouchRouter::ReleaseUnusableControls() {
    for (Grip& grip : grips_) {
        if (!grip.control || !grip.control->isUsable()) LetGo(grip, false);
    }
}

TouchRouter::Grip* TouchRouter::GripOf(int finger) {
    for (Grip& grip : grips_) {
        if (grip.touch.finger == finger) return &grip;
    }
    return nullptr;
}

void TouchRouter::Take(Grip& grip, Control& control) {
    grip.control = control;
    grip.isActive = true;
    control.BeginTouch(grip.touch);
}

void TouchRouter::LetGo(Grip& grip, bool isTap) {
    // The flag is cleared before the call, so each `Take` is answered by one `EndTouch` at most.
    if (std::exchange(grip.isActive, false) && grip.control) grip.control->EndTouch(grip.touch, isTap);
}

Control* TouchRouter::Claimant(const Grip& grip) {
    // `keepsTouch` shuts out claimants only while the grip is active.
    if (!grip.control || (grip.isActive && grip.control->keepsTouch())) return nullptr;
    for (Control* outer = ControlAround(*grip.control); outer; outer = ControlAround(*outer)) {
        if (IsFree(*outer) && outer->ClaimsTouch(grip.touch)) return outer;
    }
    return nullptr;
}

}  // namespace vask
