/*
 * Looks up its box on first use and invalidates the layout when created, enabled or disabled.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Box.h"

namespace vask {

Box& Widget::box() {
    if (!box_) box_ = Box::Of(object());
    return *box_;
}

void Widget::InvalidateLayout() {
    box().Invalidate();
}

void Widget::OnCreate() {
    InvalidateLayout();
}
void Widget::OnEnable() {
    InvalidateLayout();
}

void Widget::OnDisable() {
    // Avoids `box()`, which could add a box during disabling.
    if (box_) box_->Invalidate();
}

}  // namespace vask
