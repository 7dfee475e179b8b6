#include "engine/ui/Ui.h"

#include <algorithm>
#include <chrono>

#include "engine/render/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Box.h"
#include "engine/ui/Control.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TextInput.h"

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

/// One frame of the screens, with its rehearsals (see `Ui::Draw`).
class TreeDrawing {
public:
    TreeDrawing(Canvas& canvas, uint64_t frame, double allowance)
        : canvas_(canvas), frame_(frame), allowance_(allowance) {}

    /// Draws a box and its children, each that is new once it is ready.
    void Draw(Box& box, const Placement& placement) {
        if (placement.tint.a <= 0) return;
        const bool isNew = box.drawnFrame + 1 < frame_;
        if (isNew && !IsReady(box, placement)) return;
        box.drawnFrame = frame_;
        Visit(box, placement, [&](Box& child, const Placement& inner) {
            if (isNew) {
                DrawReady(child, inner);
            } else {
                Draw(child, inner);
            }
            return true;
        });
    }

private:
    using Clock = std::chrono::steady_clock;

    /// Draws a box that is ready, with its children.
    void DrawReady(Box& box, const Placement& placement) {
        if (placement.tint.a <= 0) return;
        box.drawnFrame = frame_;
        Visit(box, placement, [&](Box& child, const Placement& inner) {
            DrawReady(child, inner);
            return true;
        });
    }

    /// Rehearses a new box with what is left of the allowance, if it needs rehearsing.
    bool IsReady(Box& box, const Placement& placement) {
        // Whatever is still not ready then, such as a text that changes in every frame, is not worth waiting for.
        constexpr int kLongestWait = 4;
        if (allowance_ == Ui::kUnlimited) return true;
        // A box that was hidden, or drawn, since it last waited begins its wait again.
        if (box.waitedFrame + 1 != frame_) box.framesWaited = 0;
        if (box.framesWaited >= kLongestWait) return true;
        box.waitedFrame = frame_;
        ++box.framesWaited;
        const Clock::time_point start = Clock::now();
        const double left = allowance_ - spent_;
        if (left <= 0) return false;
        end_ = start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(left));
        const uint64_t awaited = PicturesAwaited();
        canvas_.SetRehearsing(true);
        const bool isWhole = Rehearse(box, placement);
        canvas_.SetRehearsing(false);
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        spent_ += took;
        // A sheet being read comes within a few frames, however many it takes: those frames are not counted.
        if (PicturesAwaited() != awaited) {
            --box.framesWaited;
            return false;
        }
        // What took long to make ready is drawn in the next frame, which should find it ready.
        return isWhole && (took <= allowance_ / 2 || box.framesWaited > 1);
    }

    static uint64_t PicturesAwaited() { return SpriteLibrary::Exists() ? SpriteLibrary::Get().picturesAwaited() : 0; }

    /// False once the time has run out.
    bool Rehearse(Box& box, const Placement& placement) {
        if (placement.tint.a <= 0) return true;
        return Visit(box, placement, [&](Box& child, const Placement& inner) { return Rehearse(child, inner); }) &&
               Clock::now() < end_;
    }

    /// Draws a box's widgets, lets `child` draw its children within its clip, and then the widgets' overlays. Stops
    /// when `child` says so, and says whether it went through.
    template <class Child>
    bool Visit(Box& box, const Placement& placement, Child child) {
        for (const auto& widget : box.widgets()) widget->Draw(canvas_, placement);

        bool isWhole = true;
        if (box.isClipping) canvas_.PushClip(placement.rect);
        ForEachChildInView(box, placement, [&](Box& inner, const Placement& innerPlacement) {
            isWhole = isWhole && child(inner, innerPlacement);
        });
        if (box.isClipping) canvas_.PopClip();
        if (!isWhole) return false;

        for (const auto& widget : box.widgets()) widget->DrawOverlay(canvas_, placement);
        return true;
    }

    Canvas& canvas_;
    uint64_t frame_;
    double allowance_;
    double spent_ = 0;  ///< On rehearsals, in this frame.
    Clock::time_point end_;
};

template <class Visit>
void WalkTree(Box& box, const Placement& placement, const Visit& visit) {
    visit(box, placement);
    ForEachChildInView(box, placement, [&](Box& child, const Placement& inner) { WalkTree(child, inner, visit); });
}

}  // namespace

void Ui::Dispatch() {
    TextInput::SubmitBeforeTouchesElsewhere(Input::Get());
    router_.Route(Input::Get());
}

void Ui::Draw(Canvas& canvas, double allowance) {
    TreeDrawing drawing(canvas, ++frame_, allowance);
    for (Box* root : Roots()) {
        if (const auto placement = root->Locate()) drawing.Draw(*root, *placement);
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
