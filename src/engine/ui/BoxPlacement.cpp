// The half of `Box` that turns laid-out frames into places on the screen.

#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace vask {

// Works from the screen inwards: the recursion climbs to the nearest `Screen` first, and each box
// on the way back places the one below it.
std::optional<Placement> Box::Locate() {
    if (!object().isShown()) return std::nullopt;
    if (const Screen* screen = object().Get<Screen>()) return PlaceAsRoot(screen->room());

    Box* above = parent();
    const std::optional<Placement> outer = above ? above->Locate() : std::nullopt;
    if (!outer) return std::nullopt;
    // The parent's own frame is settled by now; arranging its children settles the `frame_` that
    // `PlaceChild` reads next.
    above->ArrangedChildren();
    return above->PlaceChild(*outer, *this);
}

Placement Box::PlaceAsRoot(const Rect& room) {
    PlaceAnchored(*this, room);
    return PlaceWithin({kScreenRect, kScreenRect, kScreenRect}, kScreenSize, 0);
}

Placement Box::PlaceChild(const Placement& own, Box& child) {
    // Whole pixels keep the rows of a moving list from shimmering against each other.
    Placement placement = child.PlaceWithin(own, frame_.size(), child.isFloating ? 0 : std::round(scroll()));
    if (isClipping) placement.clip = placement.clip.Intersection(own.rect);
    return placement;
}

Placement Box::PlaceWithin(const Placement& parent, Vec2 parentSize, float parentScroll) {
    const SceneObject& self = object();
    // From the parent's centre to this box's, in the parent's unscaled pixels, then scaled: a
    // centre at (30, 20) in an unscrolled parent of 100 by 100 gives (-20, -30), or (-40, -60) at
    // scale 2.
    Vec2 arm = (frame_.centre() + self.localPosition - parentSize / 2 - Vec2{0, parentScroll}) * parent.scale;
    if (parent.rotation != 0) arm = arm.Rotated(-parent.rotation);  // Negated because y points down.

    // Starting from a copy hands the clip down unchanged and lets scale, rotation and tint build
    // up from level to level.
    Placement placement = parent;
    placement.scale = parent.scale * self.scale;
    placement.rotation += self.rotation;
    placement.tint.a *= alpha;

    // A mirrored box has a negative scale, but its rectangle still needs a positive size.
    const Vec2 stretch{std::abs(placement.scale.x), std::abs(placement.scale.y)};
    placement.rect = Rect::Around(parent.rect.centre() + arm, frame_.size() * stretch);
    if (const Control* taker = control()) placement.tint = placement.tint * taker->Tint();
    placement.content = padding.Shrink(placement.rect, stretch);
    return placement;
}

}  // namespace vask
