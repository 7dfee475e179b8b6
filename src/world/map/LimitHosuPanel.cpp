/*
 * Shows how many steps `limit_` leaves the hero and ends the walk when the number falls below
 * zero. `PanelInit` has to come first: it sets the limit and the look, and has the panel removed
 * when a scene unloads. `isFin` then stops the updates, so the message and the journey back come
 * once.
 */
#include "world/map/LimitHosuPanel.h"

#include "base/math/Saturate.h"
#include "engine/scene/Stage.h"
#include "model/Destinations.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/travel/Travel.h"

namespace vask {
namespace {

constexpr int kWarningSteps = 30;
constexpr Color kWarningColor{1, 0, 0, 1};

}  // namespace

void LimitHosuPanel::PanelInit() {
    Stage::Get().sceneUnloaded.Connect(this, [this](const std::string&) {
        object().Hide();
        Destroy(object());
    });
    limit_ = StepLimit(count(Material::StepLimit), CurrentHero());
    isFin = false;
    limitText->color = kWhite;
    ShowStepsLeft(ToInt32(limit_.Left(CurrentHero())));
    object().Show();
}

void LimitHosuPanel::OnUpdate() {
    if (IsFrozen() || isFin) return;
    const double left = limit_.Left(CurrentHero());
    ShowStepsLeft(ToInt32(left));
    if (left < kWarningSteps) limitText->color = kWarningColor;
    // Exactly 0 steps left still lets him stand there; the walk ends below that.
    if (left >= 0) return;
    isFin = true;
    ShowMessage(LocalizationManager::GetCommon("steps.spent"), {this, [] { TravelTo(kWayBackFromWalk); }});
}

void LimitHosuPanel::ShowStepsLeft(int steps) {
    // `exchange` stores the new number and returns the old one, so the text is set only on a
    // change. The optional starts empty, which equals no number, so the first call writes even a
    // 0.
    if (std::exchange(shownSteps_, steps) == steps) return;
    limitText->SetText(LocalizationManager::GetCommon("steps.left", steps));
}

}  // namespace vask
