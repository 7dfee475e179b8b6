/*
 * Works out the start and end points of drags from the current state of the stage, without
 * performing them. Both public functions get their start from FindFreeSpot, which asks the UI what
 * a touch would hit, so a control that is covered at every sampled point is passed over for the
 * next one found. The points hold only for the layout they were computed from.
 */
#include "playtest/Gestures.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Stage.h"
#include "engine/ui/Box.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiProbe.h"

namespace vask {
namespace {

/// A point of the control's box at which a touch lands on it, or on a control within it if `allowsInner`.
std::optional<Vec2> FindFreeSpot(Control& control, bool allowsInner) {
    // Shares of the width and height, tried from the middle outwards; each row is sampled in full
    // before the next, 25 points at most.
    constexpr float kShares[] = {0.5f, 0.7f, 0.3f, 0.9f, 0.1f};

    const std::optional<Placement> placement = control.box().Locate();
    if (!placement) return {};
    // Points outside the clip are not visible, so only the visible part is sampled.
    const Rect area = placement->rect.Intersection(placement->clip);
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 spot = area.min() + area.size() * Vec2{x, y};
            const Control* hit = Ui::Get().ControlAt(spot);
            if (hit == &control) return spot;
            if (hit && allowsInner && hit->object().GetInParents<ScrollView>() == &control) return spot;
        }
    }
    return {};
}

}  // namespace

Result<Swipe> SwipeForJoystick(Vec2 tilt) {
    for (Joystick* joystick : Stage::Get().FindAll<Joystick>()) {
        if (!joystick->isInteractable) continue;
        if (const auto spot = FindFreeSpot(*joystick, false)) {
            // The y of a tilt runs opposite to that of the screen. With a radius of 80, a tilt of
            // {0, 1} ends 80 lower in y than it starts, and a tilt of length 1 ends on the rim.
            return Swipe{*spot, *spot + Vec2{tilt.x, -tilt.y} * joystick->radius};
        }
    }
    return Fail("no joystick can be touched");
}

std::optional<ScrollSwipe> SwipeTowards(std::string_view widget) {
    for (Control* control : Stage::Get().FindAll<Control>()) {
        ScrollView* list = HasPath(control->object(), widget) ? control->object().GetInParents<ScrollView>() : nullptr;
        if (!list) continue;
        const std::optional<Placement> row = control->box().Locate();
        const std::optional<Vec2> spot = FindFreeSpot(*list, true);
        if (!row || !spot) continue;

        // This Locate needs no check, since FindFreeSpot has just found a spot through the same
        // call.
        const Rect view = list->box().Locate()->rect;
        const float gap = view.centre().y - row->rect.centre().y;
        // A row whose centre lies within the view's height counts as in view, and the search goes
        // on.
        if (std::abs(gap) < view.h / 2) continue;
        // The drag is limited to half the view, but the gap is reported whole: with a view 400
        // high and a row 700 from its middle, the swipe covers 200 and the gap is 700.
        return ScrollSwipe{{*spot, *spot + Vec2{0, std::clamp(gap, -view.h / 2, view.h / 2)}}, std::abs(gap)};
    }
    return {};
}

}  // namespace vask
