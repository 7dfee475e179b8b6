/*
 * Runs a booster's countdown: a use adds time, each unfrozen update takes the elapsed time off,
 * and running out hides the icon and shows the closing message.
 */
#include "hud/boost/Booster.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "hud/boost/BoostIcon.h"
#include "model/LocalizationManager.h"
#include "shell/Shell.h"

namespace vask {

void Booster::UseBoost() {
    // An idle timer of -1 counts as 0, so a first use gives 60 and one with 20 left gives 80.
    koukaTimer = std::max(0.0f, koukaTimer) + koukaTime;
    boostIcon->object().Show();
    boostIcon->ShowSeconds(koukaTimer);
}

void Booster::BoostFinish() {
    koukaTimer = kIdle;
    boostIcon->object().Hide();
    ShowMessage(LocalizationManager::GetCommon(finishedKey_));
}

void Booster::OnUpdate() {
    if (!IsActive() || IsFrozen()) return;
    koukaTimer -= DeltaTime();
    if (koukaTimer > 0) {
        boostIcon->ShowSeconds(koukaTimer);
    } else {
        BoostFinish();
    }
}

}  // namespace vask
