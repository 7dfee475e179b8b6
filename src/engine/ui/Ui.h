#pragma once

#include <functional>
#include <vector>

#include "base/Service.h"
#include "engine/ui/FramePainter.h"
#include "engine/ui/Placement.h"
#include "engine/ui/TouchRouter.h"

namespace vask {

class Box;
class Canvas;
class Control;
class Screen;

/// Draws the screens that are shown and hands them the player's touches. `UiProbe.h` has what tools ask of it.
class Ui : public Service<Ui> {
public:
    /// Gives the events of this frame to the controls.
    void Dispatch();
    void Draw(Canvas& canvas);

    /// The topmost control at a point of the screen, interactable or not; null when there is none.
    Control* ControlAt(Vec2 point);
    /// Whether the touch that `Input::newPrimaryTouch` reports came down on a control, a joystick included.
    bool isNewTouchOverWidget() const { return router_.isNewTouchOverWidget(); }

    /// Visits the boxes that are shown and not scrolled out of view, in drawing order.
    void ForEachVisibleBox(const std::function<void(Box&, const Placement&)>& visit);

private:
    friend class Screen;

    void Add(Screen& screen);
    void Remove(Screen& screen);
    /// The boxes of the shown screens, from the bottom up.
    std::vector<Box*> Roots();

    std::vector<Ref<Screen>> screens_;
    TouchRouter router_;
    FramePainter painter_;
};

}  // namespace vask
