#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Lengths.h"
#include "engine/ui/Placement.h"

namespace vask {

class Control;
class Layout;
class Widget;

/// Where a box stands in the room that it is given. `Fill` takes all of it, or the middle if the box has a size.
enum class Anchor { Fill, Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

constexpr auto EnumNames(Anchor) {
    return Names("fill", "center", "top", "bottom", "left", "right", "topLeft", "topRight", "bottomLeft",
                 "bottomRight");
}

/// The rectangle of a widget object. Every object below a `Screen` gets one.
///
/// Layout is lazy: a box is measured and its children are arranged only when it is drawn, touched or asked, and the
/// results are kept until something inside it changes. The object's `localPosition` (pixels, y down), `scale` and
/// `rotation` act on top of the result, about the centre, so tweens never cause a layout.
class Box : public Component {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::max();

    // Code that changes one of these, other than `alpha`, calls `Invalidate`.
    Anchor anchor = Anchor::Fill;
    Length width;
    Length height;
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = kUnlimited;
    float maxHeight = kUnlimited;
    float grow = 1;  ///< Its share among the boxes that fill a row or column.
    Insets margin;
    Insets padding;
    Vec2 offset;
    bool isFloating = false;  ///< Anchored to the parent's edges: no part of its row, column, padding or size.
    bool isClipping = false;  ///< Children are neither seen nor touched outside it.
    float alpha = 1;          ///< Of itself and all its children.

    FIELDS(anchor, width, height, minWidth, minHeight, maxWidth, maxHeight, grow, margin, padding, offset, isFloating,
           isClipping, alpha)

    /// The box of an object, added if it has none.
    static Box& Of(SceneObject& object);

    /// The box that lays this one out; null for a screen.
    Box* parent();

    void SetSize(Length newWidth, Length newHeight);
    /// Forgets the layout of this box and of those around it.
    void Invalidate();

    /// Where it is on the screen now; nothing while it is hidden or outside every `Screen`.
    std::optional<Placement> Locate();

    // The rest serves layouts and the `Ui`.

    /// The number of the `Ui`'s frame in which it was last drawn; 0 before it ever was.
    uint64_t drawnFrame = 0;
    /// In how many frames in a row it has waited to be drawn, up to the last of them.
    int framesWaited = 0;
    uint64_t waitedFrame = 0;

    /// The size it asks for, padding included and margin not.
    float PreferredWidth();
    float PreferredHeight(float atWidth);
    float LimitWidth(float wanted) const;
    float LimitHeight(float wanted) const;

    /// Its place, from the top left corner of its parent.
    const Rect& frame() const { return frame_; }
    void SetFrame(const Rect& frame);

    /// Makes the children as tall as they like and moves them up by `distance`.
    void SetScroll(float distance);
    float scroll() const { return scroll_.value_or(0); }
    /// By how much the children of a scrolling box are taller than the box, as last arranged.
    float overflow() const { return overflow_; }

    /// The enabled widgets of its object, in drawing order, and the control among them.
    const std::vector<Ref<Widget>>& widgets();
    Control* control();
    /// The shown children, arranged within the frame. Those that are screens of their own are left out.
    const std::vector<Ref<Box>>& ArrangedChildren();

    /// The placement of a screen's box, and that of a child of a box that is at `own`.
    Placement PlaceAsRoot(const Rect& room);
    Placement PlaceChild(const Placement& own, Box& child);

protected:
    /// Widgets that were switched off while it was hidden could not say so.
    void OnEnable() override { isCollected_ = false; }
    void OnChildrenChanged() override;

private:
    void Collect();
    void CollectWidgets();
    void Arrange();
    float ContentHeight(float atWidth);
    float MeasureContentWidth();
    float MeasureContentHeight(float contentWidth);
    std::vector<Box*> FlowingChildren() const;
    Placement PlaceWithin(const Placement& parent, Vec2 parentSize, float parentScroll);

    std::vector<Ref<Widget>> widgets_;
    std::vector<Ref<Box>> children_;
    Ref<Layout> layout_;
    Ref<Control> control_;
    bool isCollected_ = false;
    bool isArranged_ = false;

    std::optional<float> contentWidth_;
    std::optional<Vec2> contentSize_;  ///< The height last measured, and the width it holds for.

    Rect frame_;
    std::optional<float> scroll_;
    float overflow_ = 0;
};

}  // namespace vask
