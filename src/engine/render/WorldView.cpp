#include "engine/render/WorldView.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/LiftsApart.h"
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
    SpaceApart();
    for (const Placed& placed : visible_) placed.renderer->Draw(canvas, projection);
}

void WorldView::SpaceApart() {
    constexpr float kGap = 1.f / 32;  // A pixel at rest.
    crowd_.clear();
    footprints_.clear();
    for (const Placed& placed : visible_) {
        if (const std::optional<Rect> footprint = placed.renderer->Footprint()) {
            crowd_.push_back(placed.renderer);
            footprints_.push_back(*footprint);
        }
    }
    const std::vector<float> lifts = LiftsApart(footprints_, kGap);
    for (size_t i = 0; i < crowd_.size(); ++i) crowd_[i]->lift_ = lifts[i];
}

WorldView::Placed WorldView::Place(Renderer& renderer) {
    Placed placed{&renderer, renderer.layer, renderer.sortingOrder, renderer.serial_};
    if (renderer.layer != RenderLayer::Standing) return placed;

    if (SortGroup* group = renderer.object().GetInParents<SortGroup>()) {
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
    renderer.serial_ = ++lastSerial_;
    renderers_.push_back(&renderer);
}

void WorldView::Remove(Renderer& renderer) {
    Renderer* last = renderers_.back();
    last->slot_ = renderer.slot_;
    renderers_[renderer.slot_] = last;
    renderers_.pop_back();
}

}  // namespace vask
