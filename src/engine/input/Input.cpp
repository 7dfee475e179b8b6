/*
 * Collects input events as they arrive and turns them into the state of one frame. Post only
 * queues; BeginFrame clears the last frame's results and passes the queue through Accept, which
 * updates the held touches, the back and pause flags and the list of events. Touches stay in
 * touches_ from frame to frame until they are lifted or cancelled.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace vask {

using Kind = InputEvent::Kind;

void Input::Post(InputEvent event) {
    posted_.push_back(std::move(event));
}

void Input::PressFinger(Vec2 position, int finger) {
    Post({Kind::FingerDown, finger, position});
}
void Input::MoveFinger(Vec2 position, int finger) {
    Post({Kind::FingerMove, finger, position});
}
void Input::LiftFinger(Vec2 position, int finger) {
    Post({Kind::FingerUp, finger, position});
}
void Input::PressBack() {
    Post({Kind::Back});
}
void Input::TypeText(std::string text) {
    Post({.kind = Kind::Text, .text = std::move(text)});
}

void Input::BeginFrame() {
    events_.clear();
    newPrimaryTouch_.reset();
    isBackPressed_ = false;
    // The queue is emptied before the loop, so an event posted by a handler of closeRequested or
    // pauseChanged waits for the next frame and doesn't disturb this loop.
    for (const InputEvent& event : std::exchange(posted_, {})) Accept(event);
}

std::optional<Touch> Input::primaryTouch() const {
    if (touches_.empty()) return std::nullopt;
    // Touches are kept in the order they began, so the front is the oldest one still held.
    return touches_.front();
}

void Input::Accept(const InputEvent& event) {
    switch (event.kind) {
        case Kind::FingerDown:
            // Touch events return here because BeginTouch and ContinueTouch add them to the list
            // themselves, or drop them. The others are added below.
            return BeginTouch(event);
        case Kind::FingerMove:
        case Kind::FingerUp:
        case Kind::FingerCancel:
            return ContinueTouch(event);
        case Kind::Back:
            isBackPressed_ = true;
            break;
        case Kind::CloseRequest:
            closeRequested.Emit();
            break;
        case Kind::FocusLost:
            CancelTouches();
            break;
        case Kind::Background:
            CancelTouches();
            SetPaused(true);
            break;
        case Kind::Foreground:
            SetPaused(false);
            break;
        case Kind::Wheel:
        case Kind::Text:
        case Kind::Composition:
        case Kind::Edit:
            break;
    }
    events_.push_back(event);
}

void Input::BeginTouch(const InputEvent& event) {
    ContinueTouch({Kind::FingerCancel, event.finger, event.position});  // In case its release never arrived.
    if (touches_.empty()) {
        // Stays set for the whole frame, so a tap that begins and ends within one frame is still
        // seen although touches_ is empty again.
        newPrimaryTouch_ = event.position;
    } else if (!isMultiTouch_) {
        // The extra finger isn't stored, so its later moves and release are dropped by
        // ContinueTouch too.
        return;
    }
    touches_.push_back({event.finger, event.position, event.position});
    events_.push_back(event);
}

void Input::ContinueTouch(const InputEvent& event) {
    const auto touch =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& held) { return held.finger == event.finger; });
    if (touch == touches_.end()) return;
    touch->position = event.position;
    if (event.kind != Kind::FingerMove) touches_.erase(touch);
    events_.push_back(event);
}

void Input::CancelTouches() {
    // Each held finger gets a cancel event at its last position, ahead of the event that caused
    // it.
    for (const Touch& touch : touches_) events_.push_back({Kind::FingerCancel, touch.finger, touch.position});
    touches_.clear();
}

void Input::SetPaused(bool isPaused) {
    // Emits only on a change, so a second Background in a row is silent. The flag already has its
    // new value when the handlers run.
    if (std::exchange(isPaused_, isPaused) != isPaused) pauseChanged.Emit(isPaused);
}

}  // namespace vask
