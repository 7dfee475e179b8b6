/*
 * Scrolls by drag, fling and wheel, all through `ScrollTo`, which clamps to the range. Touch moves
 * shift the content at once and add up in `draggedThisFrame_`; `OnUpdate` turns that sum into a
 * speed while the finger is down and lets the speed carry on and fade after it lifts. Jumps, such
 * as the wheel's, clear the speed first so that no old fling goes on from the new place.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Clock.h"
#include "engine/ui/Box.h"
#include "engine/ui/Frame.h"

namespace vask {
namespace {

constexpr float kDragThreshold = 14;  ///< A finger that strays less than this is still tapping.
constexpr float kWheelStep = 96;
constexpr float kFriction = 2.6f;     ///< A fling slows by a factor of e in 1 / this seconds.
constexpr float kSpeedTracking = 25;  ///< Likewise, how quickly the fling speed follows the finger's.
constexpr float kRestingSpeed = 20;
constexpr float kCatchSpeed = 150;  ///< Above this, a touch stops the list instead of pressing a row.
constexpr float kShortestBar = 40;

}  // namespace

float ScrollView::normalizedPosition() {
    const float range = Range();
    return range > 0 ? 1 - box().scroll() / range : 1;
}

void ScrollView::SetNormalizedPosition(float position) {
    JumpTo((1 - position) * Range());
}

void ScrollView::ScrollToTop() {
    speed_ = 0;
    box().SetScroll(0);
}

void ScrollView::Reveal(Box& inner) {
    const std::optional<Placement> view = box().Locate();
    const std::optional<Placement> target = inner.Locate();
    if (!view || !target || view->scale.y <= 0) return;
    const float above = target->rect.y - view->content.y;
    const float below = above + target->rect.h - view->content.h;
    // A target reaching 30 below the view scrolls by 30, and one starting 50 above it by -50. One
    // taller than the view stops with its top at the view's top.
    JumpTo(box().scroll() + std::min(above, std::max(below, 0.f)) / view->scale.y);
}

void ScrollView::DrawOverlay(Canvas& canvas, const Placement& placement) {
    const float range = box().overflow();
    if (range <= 0) return;
    const Rect& view = placement.rect;
    const float shown = box().frame().h;
    // With 400 shown and 1200 more to scroll, a bar in a view of 400 is 100 long. Halfway down it
    // starts at 150.
    const float length = std::min(view.h, std::max(kShortestBar, view.h * shown / (shown + range)));
    const float top = view.y + (view.h - length) * box().scroll() / range;
    DrawFrame(canvas, bar, {view.x + view.w - barWidth, top, barWidth, length}, placement);
}

void ScrollView::OnCreate() {
    Control::OnCreate();
    box().isClipping = true;
    box().SetScroll(0);
}

void ScrollView::OnDisable() {
    Control::OnDisable();
    speed_ = 0;
}

void ScrollView::OnUpdate() {
    const float time = UnscaledDeltaTime();
    // Emptied before the early return, so that movement from a frame without time does not count
    // towards a later speed.
    const float dragged = std::exchange(draggedThisFrame_, 0.f);
    if (time <= 0) return;
    if (isTouched()) {
        // The exponential makes the smoothing independent of the frame rate. At 0.016 seconds a
        // frame, the speed closes about a third of its distance to the finger's.
        speed_ += (dragged / time - speed_) * (1 - std::exp(-kSpeedTracking * time));
    } else if (speed_ != 0) {
        const float wanted = box().scroll() + speed_ * time;
        ScrollTo(wanted);
        speed_ *= std::exp(-kFriction * time);
        // A position other than the wanted one means that the list met an end, where the fling
        // must stop.
        if (box().scroll() != wanted || std::abs(speed_) < kRestingSpeed) speed_ = 0;
    }
}

void ScrollView::OnTouchDown(const Touch& touch) {
    fingerY_ = touch.start.y;
    speed_ = 0;
}

void ScrollView::OnTouchMove(const Touch& touch) {
    // A finger moving up from 300 to 290 gives a step of 10, towards the bottom.
    const float step = std::exchange(fingerY_, touch.position.y) - touch.position.y;
    draggedThisFrame_ += step;
    ScrollTo(box().scroll() + step);
}

bool ScrollView::ClaimsTouch(const Touch& touch) {
    if (std::abs(speed_) > kCatchSpeed) return true;
    speed_ = 0;
    return std::abs(touch.position.y - touch.start.y) > kDragThreshold && Range() > 0;
}

bool ScrollView::OnWheel(float notches) {
    JumpTo(box().scroll() - notches * kWheelStep);
    // True even at either end of the range, and false when everything fits.
    return Range() > 0;
}

float ScrollView::Range() {
    // The result is dropped; the call is there to bring the overflow up to date with the children.
    if (box().Locate()) box().ArrangedChildren();
    return box().overflow();
}

void ScrollView::ScrollTo(float distance) {
    box().SetScroll(std::clamp(distance, 0.f, Range()));
}

void ScrollView::JumpTo(float distance) {
    speed_ = 0;
    ScrollTo(distance);
}

}  // namespace vask
