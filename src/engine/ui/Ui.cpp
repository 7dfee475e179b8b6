#include "engine/ui/Ui.h"

#include <algorithm>

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Screen.h"

namespace vask {
namespace {

/// Visits the children of a box, leaving out those that a clip hides altogether: they are never even arranged.
template <class Visit>
void ForEachChildInView(Box& box, const Placement& placement, Visit visit) {
    for (const Ref<Box>& child : box.ArrangedChildren()) {
        const Placement inner = box.PlaceChild(placement, *child);
        if (inner.clip == kScreenRect || inner.rect.Overlaps(inner.clip)) visit(*child, inner);
    }
}

void DrawTree(Canvas& canvas, Box& box, const Placement& placement) {
    if (placement.tint.a <= 0) return;
    for (const auto& widget : box.widgets()) widget->Draw(canvas, placement);

    if (box.isClipping) canvas.PushClip(placement.rect);
    ForEachChildInView(box, placement, [&](Box& child, const Placement& inner) { DrawTree(canvas, child, inner); });
    if (box.isClipping) canvas.PopClip();

    for (const auto& widget : box.widgets()) widget->DrawOverlay(canvas, placement);
}

template <class Visit>
void WalkTree(Box& box, const Placement& placement, const Visit& visit) {
    visit(box, placement);
    ForEachChildInView(box, placement, [&](Box& child, const Placement& inner) { WalkTree(child, inner, visit); });
}

}  // namespace

void Ui::Dispatch() {
    router_.Route(Input::Get());
}

void Ui::Draw(Canvas& canvas) {
    for (Box* root : Roots()) {
        if (const auto placement = root->Locate()) DrawTree(canvas, *root, *placement);
    }
}

Control* Ui::ControlAt(Vec2 point) {
    Control* topmost = nullptr;
    ForEachVisibleBox([&](Box& box, const Placement& placement) {
        Control* control = box.control();
        if (control && control->takesTouches() && placement.rect.Contains(point) && placement.clip.Contains(point)) {
            topmost = control;
        }
    });
    return topmost;
}

void Ui::ForEachVisibleBox(const std::function<void(Box&, const Placement&)>& visit) {
    for (Box* root : Roots()) {
        if (const auto placement = root->Locate()) WalkTree(*root, *placement, visit);
    }
}

void Ui::Add(Screen& screen) {
    screens_.push_back(screen);
}

void Ui::Remove(Screen& screen) {
    std::erase(screens_, &screen);
}

std::vector<Box*> Ui::Roots() {
    std::vector<Ref<Screen>> sorted = screens_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->order < b->order; });
    std::vector<Box*> roots;
    roots.reserve(sorted.size());
    for (const auto& screen : sorted) roots.push_back(&screen->box());
    return roots;
}

}  // namespace vask
