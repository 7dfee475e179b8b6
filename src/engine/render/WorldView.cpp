/*
 * Gathers the renderers that overlap the camera's view, sorts them from back to front and draws
 * them. Before drawing, `SpaceApart()` shifts or leaves out those that must keep clear of others,
 * and `FindCovered()` lists the standing ones to be drawn again faintly over what hides them. The
 * working lists are members that are cleared and filled again at each `Draw()`, while `renderers_`
 * lasts between frames and is kept by `Add()` and `Remove()`.
 */
#include "engine/render/WorldView.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/PlaceApart.h"
#include "engine/render/Projection.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortGroup.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// A renderer's place in the order of drawing.
struct WorldView::Placed {
    Renderer* renderer;
    RenderLayer layer;
    int order;
    uint64_t serial;
    float depth = 0;
    uint64_t figure = 0;  ///< Keeps apart groups that stand at the very same depth.

    // `depth` is compared the other way round, so that the greater one is drawn first: at depths 5
    // and 3, the one at 5 lies behind. `figure` comes before `order`, which keeps two groups at
    // one depth from mixing their parts. `serial` differs for each renderer, so ties cannot change
    // places from frame to frame.
    bool operator<(const Placed& other) const {
        return std::tie(layer, other.depth, figure, order, serial) <
               std::tie(other.layer, depth, other.figure, other.order, other.serial);
    }
};

WorldView::WorldView() = default;
WorldView::~WorldView() = default;

Color WorldView::background() const {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->background : kBlack;
}

void WorldView::Draw(Canvas& canvas) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Projection projection = camera->projection();
    const Rect view = projection.VisibleArea();

    visible_.clear();
    for (Renderer* renderer : renderers_) {
        if (renderer->isRunning() && renderer->Bounds().Overlaps(view)) visible_.push_back(Place(*renderer));
    }
    std::sort(visible_.begin(), visible_.end());
    SpaceApart(projection);
    FindCovered();
    bool hasShownThrough = false;
    for (const Placed& placed : visible_) {
        // The faint drawings go in once, just before the first layer above the standing ones.
        if (!hasShownThrough && placed.layer > RenderLayer::Standing) {
            DrawShownThrough(canvas, projection);
            hasShownThrough = true;
        }
        if (!placed.renderer->isCrowdedOut_) placed.renderer->Draw(canvas, projection);
    }
    // Nothing lay above the standing layer, so the loop had no place to draw these.
    if (!hasShownThrough) DrawShownThrough(canvas, projection);
}

void WorldView::FindCovered() {
    covered_.clear();
    for (size_t i = 0; i < visible_.size(); ++i) {
        const Placed& placed = visible_[i];
        if (!placed.renderer->showsThrough || placed.layer != RenderLayer::Standing) continue;
        const Rect bounds = placed.renderer->Bounds();
        // `visible_` is sorted, so whatever comes later is in front, and the standing ones lie in
        // one run that ends at the first other layer.
        for (size_t j = i + 1; j < visible_.size() && visible_[j].layer == RenderLayer::Standing; ++j) {
            const Placed& front = visible_[j];
            // Parts of one group do not count as hiding each other. A figure of 0 means no group,
            // so two loose renderers are not taken for one figure.
            const bool isOwnFigure = placed.figure != 0 && front.figure == placed.figure;
            if (!isOwnFigure && front.renderer->Bounds().Overlaps(bounds)) {
                covered_.push_back(placed.renderer);
                break;
            }
        }
    }
}

void WorldView::DrawShownThrough(Canvas& canvas, const Projection& projection) {
    constexpr float kThroughOpacity = 0.5f;
    for (Renderer* renderer : covered_) renderer->DrawFaintly(canvas, projection, kThroughOpacity);
}

void WorldView::SetScreenCover(CoverSource source) {
    coverSource_ = std::move(source);
}

void WorldView::SpaceApart(const Projection& projection) {
    constexpr float kGap = 2.f / 32;  // Two pixels at rest.
    const Vec2 focus = projection.VisibleArea().centre();
    crowd_.clear();
    claims_.clear();
    blocked_.clear();
    screenCover_.clear();
    if (coverSource_) coverSource_(screenCover_);
    for (const Rect& part : screenCover_) {
        // The corner that is least on the screen need not be least in the world, so the rectangle
        // is put in order again below.
        const Vec2 a = projection.ToWorld(part.min());
        const Vec2 b = projection.ToWorld(part.max());
        blocked_.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    }
    for (const Placed& placed : visible_) {
        Renderer& renderer = *placed.renderer;
        if (renderer.isObstacle()) blocked_.push_back(renderer.Bounds());
        const std::optional<Renderer::Leeway> leeway = renderer.KeepsClear();
        if (!leeway) {
            // Clears what is left from a time when this renderer did keep clear; otherwise it
            // would stay shifted or hidden.
            renderer.isCrowdedOut_ = false;
            renderer.shift_ = {};
            continue;
        }
        crowd_.push_back(&renderer);
        // One that was crowded out has a shift of zero that was no real place, so it is passed on
        // as having none.
        const std::optional<Vec2> last = renderer.isCrowdedOut_ ? std::nullopt : std::optional<Vec2>(renderer.shift_);
        claims_.push_back(
            {leeway->footprint, leeway->precedence, Distance(leeway->footprint.centre(), focus), leeway->drop, last});
    }
    const std::vector<std::optional<Vec2>> moves = PlaceApart(claims_, blocked_, kGap);
    // `crowd_` and `claims_` are filled side by side, so a move belongs to the renderer at the
    // same index. No move means that no room was found.
    for (size_t i = 0; i < crowd_.size(); ++i) {
        crowd_[i]->isCrowdedOut_ = !moves[i];
        crowd_[i]->shift_ = moves[i].value_or(Vec2{});
    }
}

WorldView::Placed WorldView::Place(Renderer& renderer) {
    Placed placed{&renderer, renderer.layer, renderer.sortingOrder, renderer.serial_};
    // Other layers keep depth and figure at 0, so their sorting order and then their serial
    // decide.
    if (renderer.layer != RenderLayer::Standing) return placed;

    if (SortGroup* group = renderer.object().GetInParents<SortGroup>()) {
        // A group borrows the serial of whichever of its renderers is placed first and keeps it.
        // Serials are not given out twice, so no other group has the same one.
        if (group->serial_ == 0) group->serial_ = renderer.serial_;
        placed.figure = group->serial_;
        placed.depth = group->object().position().y + group->depthOffset;
    } else {
        placed.depth = renderer.object().position().y;
    }
    return placed;
}

void WorldView::Add(Renderer& renderer) {
    renderer.slot_ = renderers_.size();
    // Counted up before use: the first serial is 1, which leaves 0 free to mean none.
    renderer.serial_ = ++lastSerial_;
    renderers_.push_back(&renderer);
}

void WorldView::Remove(Renderer& renderer) {
    // Removal moves the last renderer into the gap instead of closing it up: of five, removing
    // slot 1 moves slot 4 there. The moved one must learn its new slot, or its own removal would
    // take out another. The order here does not matter, as `Draw()` sorts. Removing the last one
    // merely writes it over itself before the pop.
    Renderer* last = renderers_.back();
    last->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = last;
    renderers_.pop_back();
}

}  // namespace vask
