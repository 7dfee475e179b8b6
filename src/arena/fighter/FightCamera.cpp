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

void ShowControls(bool isShown) {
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
    const float zoom = std::min({maxZoom, view.x / subject->w, view.y / subject->h});
    const float share = 1 - std::exp(-(zoom < camera_->zoom ? kWideningRate : kClosingRate) * DeltaTime());
    camera_->zoom = Lerp(camera_->zoom, zoom, share);
    object().SetPosition(Lerp(object().position(), subject->centre(), share));
}

std::optional<Rect> FightCamera::Subject() const {
    std::optional<Rect> feet;
    for (const auto& child : fighters->children()) {
        const Fighter* fighter = child->Get<Fighter>();
        if (!fighter) continue;
        const Vec2 at = fighter->position();
        const Rect before = feet.value_or(Rect{at.x, at.y});
        const Vec2 low{std::min(before.x, at.x), std::min(before.y, at.y)};
        feet = Rect{low.x, low.y, std::max(before.max().x, at.x) - low.x, std::max(before.max().y, at.y) - low.y};
    }
    if (!feet) return std::nullopt;
    return Rect::Around(feet->centre(), feet->size() + margin * 2);
}

}  // namespace vask
