#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Placement.h"

namespace vask {

class Box;
class Canvas;

/// A component that lives in the `Box` of its object, which it adds when there is none. One object may carry several,
/// such as a frame, a button and a label. A subclass that overrides a hook below calls the base.
class Widget : public Component {
public:
    /// The order in which the widgets of one object are drawn.
    enum class Depth { Backdrop, Picture, Control, Text };

    Box& box();

    virtual Depth depth() const { return Depth::Text; }

    /// The width that it would like inside the padding, given all the room in the world.
    virtual float MeasureWidth() { return 0; }
    /// The height that it needs inside the padding when it gets `width`.
    virtual float MeasureHeight(float /*width*/) { return 0; }

    /// Draws below the children of its object.
    virtual void Draw(Canvas&, const Placement&) {}
    /// Draws above them.
    virtual void DrawOverlay(Canvas&, const Placement&) {}

protected:
    /// To be called when the measures have changed.
    void InvalidateLayout();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Box> box_;
};

}  // namespace vask
