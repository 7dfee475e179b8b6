/*
 * Polls the spots until enough are cleared at once, then shows the hidden object and sets the
 * Offering flag. On a later start that flag shows the object without any polling, and it also
 * stops the spots from asking and keeps their glow lit.
 */
#include "world/story/TomodachiCheckerParent.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kSpotsNeeded = 8;
constexpr float kCheckSeconds = 0.3f;

}  // namespace

void TomodachiCheckerParent::OnStart() {
    if (CurrentFlag(EventFlag::Offering) != 0) return openObject->Show();
    StartRoutine(WatchSpots());
}

Routine TomodachiCheckerParent::WatchSpots() {
    co_await NextFrame();
    while (!openObject->isActive()) {
        if (CountCleared() == kSpotsNeeded) {
            // Showing the object also ends the loop, so the message appears once.
            openObject->Show();
            CurrentFlag(EventFlag::Offering) = 1;
            ShowMessage(LocalizationManager::GetCommon("トモダチ召喚"));
        }
        co_await Seconds(kCheckSeconds);
    }
}

int TomodachiCheckerParent::CountCleared() const {
    // An empty reference in the list counts as not cleared.
    const auto isCleared = [](const Ref<TomodachiChecker>& spot) { return spot && spot->isClear; };
    return static_cast<int>(std::ranges::count_if(tomodachiCheckers, isCleared));
}

}  // namespace vask
