#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Service.h"
#include "base/Signal.h"
#include "base/math/Rect.h"
#include "engine/input/InputEvent.h"

namespace vask {

/// A finger on the screen.
struct Touch {
    int finger = 0;
    Vec2 start;
    Vec2 position;
};

/// What the player does. The window, a script or a test posts events at any time; they take effect together at the
/// start of the next frame.
class Input : public Service<Input> {
public:
    Signal<> closeRequested;
    Signal<bool> pauseChanged;  ///< True on going to the background, false on coming back.

    void Post(InputEvent event);
    void PressFinger(Vec2 position, int finger = 0);
    void MoveFinger(Vec2 position, int finger = 0);
    void LiftFinger(Vec2 position, int finger = 0);
    void PressBack();
    void TypeText(std::string text);

    /// Makes the posted events those of this frame.
    void BeginFrame();

    /// The events of this frame. Every finger in them goes down once, may move, and then goes up or is cancelled.
    std::span<const InputEvent> events() const { return events_; }
    bool isBackPressed() const { return isBackPressed_; }

    /// The fingers that are down, oldest first.
    std::span<const Touch> touches() const { return touches_; }
    /// The finger that has been down the longest.
    std::optional<Touch> primaryTouch() const;
    /// Where a finger came down on an untouched screen in this frame, even if it has already left again.
    std::optional<Vec2> newPrimaryTouch() const { return newPrimaryTouch_; }

    /// While off, a finger that comes down beside another is ignored until it is lifted.
    void SetMultiTouch(bool isOn) { isMultiTouch_ = isOn; }
    bool isMultiTouch() const { return isMultiTouch_; }

    /// Opens the keyboard and input method for a field at `area`; nothing closes them.
    void SetTextEntryArea(std::optional<Rect> area) { textEntryArea_ = area; }
    const std::optional<Rect>& textEntryArea() const { return textEntryArea_; }

private:
    void Accept(const InputEvent& event);
    void BeginTouch(const InputEvent& event);
    void ContinueTouch(const InputEvent& event);
    void CancelTouches();
    void SetPaused(bool isPaused);

    std::vector<InputEvent> posted_;
    std::vector<InputEvent> events_;
    std::vector<Touch> touches_;
    std::optional<Vec2> newPrimaryTouch_;
    std::optional<Rect> textEntryArea_;
    bool isBackPressed_ = false;
    bool isMultiTouch_ = true;
    bool isPaused_ = false;
};

}  // namespace vask
