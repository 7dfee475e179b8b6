/*
 * Lays out a tree of boxes on demand. Sizes are measured from the children upwards, first the
 * width and then the height at a given width; frames are then handed down through SetFrame(), and
 * ArrangedChildren() places the children when asked. The collected lists, the content sizes and
 * the arrangement are cached apart, and Invalidate() drops them.
 */
#include "engine/ui/Box.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Blocker.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

namespace vask {

Box& Box::Of(SceneObject& object) {
    Box* box = object.Get<Box>();
    // Looking up a box may add one, so every object reached by a layout ends up with its own.
    return box ? *box : object.Add<Box>();
}

Box* Box::parent() {
    SceneObject* above = object().parent();
    // A screen is the root of its own tree, even when its object has a parent.
    return above && !object().Get<Screen>() ? &Of(*above) : nullptr;
}

void Box::SetSize(Length newWidth, Length newHeight) {
    width = newWidth;
    height = newHeight;
    Invalidate();
}

void Box::Invalidate() {
    // Only this box collects anew. Those above keep their lists, but their sizes and arrangements
    // depend on what lies below them.
    isCollected_ = false;
    for (SceneObject* above = &object(); above; above = above->parent()) {
        Box* box = above->Get<Box>();
        if (!box) break;  // Then it has never been laid out, and whoever adopts it is told.
        box->isArranged_ = false;
        box->contentWidth_.reset();
        box->contentSize_.reset();
    }
}

void Box::OnChildrenChanged() {
    Invalidate();
}

float Box::LimitWidth(float wanted) const {
    // The minimum wins over a smaller maximum: a minimum of 100 and a maximum of 80 give 100.
    return std::max(minWidth, std::min(wanted, maxWidth));
}
float Box::LimitHeight(float wanted) const {
    return std::max(minHeight, std::min(wanted, maxHeight));
}

float Box::PreferredWidth() {
    // A fixed width is that of the whole box, so no padding is added and the content is not
    // measured.
    if (width.kind == Length::Kind::Fixed) return LimitWidth(width.pixels);
    if (!contentWidth_) contentWidth_ = MeasureContentWidth();
    return LimitWidth(*contentWidth_ + padding.horizontal());
}

float Box::PreferredHeight(float atWidth) {
    if (height.kind == Length::Kind::Fixed) return LimitHeight(height.pixels);
    return LimitHeight(ContentHeight(atWidth) + padding.vertical());
}

float Box::ContentHeight(float atWidth) {
    const float inner = std::max(0.f, atWidth - padding.horizontal());
    // Holds the height for one inner width only; another width measures again, since text may wrap
    // differently.
    if (!contentSize_ || contentSize_->x != inner) contentSize_ = Vec2{inner, MeasureContentHeight(inner)};
    return contentSize_->y;
}

float Box::MeasureContentWidth() {
    float widest = 0;
    // widgets() has to come first: it runs Collect(), which fills the `layout_` and `children_`
    // that are read below.
    for (const auto& widget : widgets()) widest = std::max(widest, widget->MeasureWidth());
    const std::vector<Box*> children = FlowingChildren();
    if (layout_) {
        widest = std::max(widest, layout_->WidthOf(children));
    } else {
        for (Box* child : children) widest = std::max(widest, OuterWidth(*child));
    }
    return std::ceil(widest);  // Whole pixels survive the sums, so a text gets back all that it asked for.
}

float Box::MeasureContentHeight(float contentWidth) {
    float tallest = 0;
    for (const auto& widget : widgets()) tallest = std::max(tallest, widget->MeasureHeight(contentWidth));
    const std::vector<Box*> children = FlowingChildren();
    if (layout_) {
        tallest = std::max(tallest, layout_->HeightOf(children, contentWidth));
    } else {
        for (Box* child : children) tallest = std::max(tallest, AnchoredHeight(*child, contentWidth));
    }
    return std::ceil(tallest);
}

void Box::SetFrame(const Rect& frame) {
    // Children are placed relative to this box's own corner, so a mere move keeps their
    // arrangement.
    if (frame.w != frame_.w || frame.h != frame_.h) isArranged_ = false;
    frame_ = frame;
}

void Box::SetScroll(float distance) {
    // The first distance turns scrolling on, which changes the room for the children. Later ones
    // only shift what is already arranged.
    if (!scroll_) isArranged_ = false;
    scroll_ = distance;
}

const std::vector<Ref<Widget>>& Box::widgets() {
    Collect();
    return widgets_;
}

Control* Box::control() {
    Collect();
    return control_.get();
}

const std::vector<Ref<Box>>& Box::ArrangedChildren() {
    Collect();
    if (!isArranged_) Arrange();
    return children_;
}

void Box::Collect() {
    if (isCollected_) return;
    CollectWidgets();
    children_.clear();
    for (const auto& child : object().children()) {
        // Inactive children take no space, and a child with a screen of its own is laid out apart
        // from this tree.
        if (child->isActive() && !child->Get<Screen>()) children_.push_back(Of(*child));
    }
    isCollected_ = true;
}

void Box::CollectWidgets() {
    widgets_.clear();
    layout_ = nullptr;
    control_ = nullptr;
    for (const auto& component : object().components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (!widget || !widget->isEnabled()) continue;
        widgets_.push_back(widget);
        // Of several enabled layouts, the last one counts.
        if (auto* layout = dynamic_cast<Layout*>(widget)) layout_ = layout;
        // A blocker that came with a style yields to any other control on the same object.
        auto* control = dynamic_cast<Control*>(widget);
        // A blocker is taken only while there is no other control; any other kind replaces what
        // was found before it.
        if (control && (!control_ || !dynamic_cast<Blocker*>(control))) control_ = control;
    }
    // A stable sort keeps widgets of equal depth in the order of their components.
    std::stable_sort(widgets_.begin(), widgets_.end(),
                     [](const auto& a, const auto& b) { return a->depth() < b->depth(); });
}

std::vector<Box*> Box::FlowingChildren() const {
    std::vector<Box*> flowing;
    for (const auto& child : children_) {
        if (!child->isFloating) flowing.push_back(child.get());
    }
    return flowing;
}

// Relies on lists that are up to date, so ArrangedChildren() collects before it comes here.
void Box::Arrange() {
    const Rect whole{0, 0, frame_.w, frame_.h};
    Rect room = padding.Shrink(whole);
    if (scroll_) {
        // In a frame 100 high with 10 of padding above and below, content of 200 overflows the
        // room of 80 by 120. The room then grows to 200, and the scroll may run from 0 to 120.
        // ContentHeight() takes off the horizontal padding itself, so it is given the full width.
        overflow_ = std::max(0.f, ContentHeight(frame_.w) - room.h);
        scroll_ = std::clamp(*scroll_, 0.f, overflow_);
        room.h += overflow_;
    }
    if (layout_) layout_->Arrange(FlowingChildren(), room);
    for (const auto& child : children_) {
        // Floating children are placed against the whole frame, regardless of padding and
        // overflow. The others come here only when no layout has placed them already.
        if (child->isFloating || !layout_) PlaceAnchored(*child, child->isFloating ? whole : room);
    }
    isArranged_ = true;
}

}  // namespace vask
