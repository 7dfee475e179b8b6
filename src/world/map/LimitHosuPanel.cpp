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

/// With the whole millions, since the rest starts again from 0 at each of them.
double DistanceEverWalked() {
    const HeroSaveData& hero = CurrentHero();
    return static_cast<double>(hero.moveDistanceCount) * HeroSaveData::kDistanceUnit + hero.totalMoveDistance;
}

}  // namespace

void LimitHosuPanel::PanelInit() {
    Stage::Get().sceneUnloaded.Connect(this, [this](const std::string&) {
        object().Hide();
        Destroy(object());
    });
    limitAmount = count(Material::StepLimit);
    startAmount = DistanceEverWalked();
    isFin = false;
    limitText->color = kWhite;
    ShowStepsLeft(limitAmount);
    object().Show();
}

void LimitHosuPanel::OnUpdate() {
    if (IsFrozen() || isFin) return;
    const double left = limitAmount - (DistanceEverWalked() - startAmount);
    ShowStepsLeft(ToInt32(left));
    if (left < kWarningSteps) limitText->color = kWarningColor;
    if (left >= 0) return;
    isFin = true;
    ShowMessage(LocalizationManager::GetCommon("steps.spent"), {this, [] { TravelTo(kWayBackFromWalk); }});
}

void LimitHosuPanel::ShowStepsLeft(int steps) {
    if (std::exchange(shownSteps_, steps) == steps) return;
    limitText->SetText(LocalizationManager::GetCommon("steps.left", steps));
}

}  // namespace vask
