#pragma once

#include <cstdint>
#include <functional>
#include <limits>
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
    static constexpr double kUnlimited = std::numeric_limits<double>::infinity();

    /// Gives the events of this frame to the controls.
    void Dispatch();
    /// A part of the screens that was not drawn in the frame before, such as a window that has just opened, is
    /// rehearsed first: its texts are painted and its pictures read and scaled without drawing anything. The
    /// rehearsals of a frame take `allowance` seconds at most, and a part whose rehearsal did not end within it, or
    /// took more than half of it, is drawn in a later frame, once what it shows is ready; until then what lies under
    /// it shows. A window that costs the work of several frames to show for the first time thus comes a frame or two
    /// late instead of holding up one frame. With no allowance every part is drawn at once.
    void Draw(Canvas& canvas, double allowance = kUnlimited);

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
    uint64_t frame_ = 0;  ///< Of the frames drawn.
    TouchRouter router_;
    FramePainter painter_;
};

}  // namespace vask
