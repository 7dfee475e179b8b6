#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/FrameStyle.h"

namespace vask {

/// Scrolls the children of its object up and down, by drag, fling and wheel. It follows their height by itself.
class ScrollView : public Control {
public:
    float barWidth = 6;
    FrameStyle bar;  ///< Shown along the right edge while there is something to scroll.

    DERIVED_FIELDS(Control, barWidth, bar)

    /// 1 at the top and 0 at the bottom; 1 when everything fits.
    float normalizedPosition();
    void SetNormalizedPosition(float position);
    void ScrollToTop();
    /// Scrolls as little as it takes to show all of a box inside it.
    void Reveal(Box& inner);

    bool isTappable() const override { return false; }
    void DrawOverlay(Canvas& canvas, const Placement& placement) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnTouchDown(const Touch& touch) override;
    void OnTouchMove(const Touch& touch) override;
    bool ClaimsTouch(const Touch& touch) override;
    bool OnWheel(float notches) override;

private:
    /// How far it can scroll with the children it has now.
    float Range();
    void ScrollTo(float distance);
    void JumpTo(float distance);

    float fingerY_ = 0;
    float draggedThisFrame_ = 0;
    float speed_ = 0;  ///< Pixels a second, towards the bottom.
};

}  // namespace vask
