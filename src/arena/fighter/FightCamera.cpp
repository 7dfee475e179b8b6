/*
 * Frames all fighters of a scene and clears the hero and the controls away meanwhile. Each late
 * update asks Subject for the rectangle to show, then moves position and zoom part of the way
 * towards it. OnDestroy gives the controls back.
 */
#include "arena/fighter/FightCamera.h"

#include <algorithm>
#include <cmath>

#include "arena/fighter/Fighter.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Clock.h"
#include "field/hero/Hero.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr Vec2 kOffstage{-1000, -1000};
constexpr float kClosingRate = 1.5f;
constexpr float kWideningRate = 12;  ///< Quick, so that nobody stays out of sight.

Rect Union(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low.x, low.y, std::max(a.max().x, b.max().x) - low.x, std::max(a.max().y, b.max().y) - low.y};
}

void ShowControls(bool isShown) {
    // The canvas and the hero are each checked, since this also runs from OnDestroy.
    if (CommonCanvas::IsPresent()) Hub().SetHeaderDisable(!isShown);
    if (Hero::Instance) Hero::Instance->object().Find("controls")->SetActive(isShown);
}

}  // namespace

void FightCamera::OnStart() {
    camera_ = object().Get<Camera>();
    ShowControls(false);
    // Hiding him would end his routines. The next map places him again.
    if (Hero::Instance) Hero::Instance->WarpTo(kOffstage);
}

void FightCamera::OnDestroy() {
    ShowControls(true);
}

void FightCamera::OnLateUpdate() {
    const std::optional<Rect> subject = Subject();
    if (!subject) return;

    const Vec2 view = kScreenSize / kPixelsPerUnit;
    // The tighter side decides. A view of 20 by 12 units and a subject of 25 by 10 give 0.8 and
    // 1.2, so the zoom is 0.8.
    const float zoom = std::min({maxZoom, view.x / subject->w, view.y / subject->h});
    // The exponential makes the glide independent of the frame rate: two short frames cover as
    // much as one of double length. At 1/60 second the share is about 0.18 when widening and 0.025
    // when closing in.
    const float share = 1 - std::exp(-(zoom < camera_->zoom ? kWideningRate : kClosingRate) * DeltaTime());
    camera_->zoom = Lerp(camera_->zoom, zoom, share);
    object().SetPosition(Lerp(object().position(), subject->centre(), share));
}

std::optional<Rect> FightCamera::Subject() const {
    std::optional<Rect> all;
    for (const auto& child : fighters->children()) {
        const Fighter* fighter = child->Get<Fighter>();
        if (!fighter) continue;
        const Vec2 size = fighter->BodySize();
        // A fighter's position is at its feet, so the centre lies half a height above.
        const Rect body = Rect::Around(fighter->position() + Vec2{0, size.y / 2}, size);
        // The first body is joined with itself, which keeps the world's origin out of the frame.
        all = Union(all.value_or(body), body);
    }
    if (!all) return std::nullopt;
    // Doubled because the margin applies on both sides: a 4 by 3 group with the default margin
    // becomes 9 by 17.
    return Rect::Around(all->centre(), all->size() + margin * 2);
}

}  // namespace vask
