/*
 * Runs a routine from the start of the component: it lets the areas begin spawning, polls them
 * until they are empty, then calls CompleteEvent once.
 */
#include "world/gimmicks/EnemyDeathEvent.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "field/enemy/EnemyCreater.h"
#include "shell/Shell.h"

namespace vask {

Routine EnemyDeathEvent::Watch() {
    constexpr float kSpawningSeconds = 4;  // Until then an empty area may simply not have begun.
    constexpr float kCheckSeconds = 0.1f;

    for (float played = 0; played < kSpawningSeconds;) {
        co_await NextFrame();
        // Frozen time does not count, so a pause cannot use up the waiting period.
        if (!IsFrozen()) played += DeltaTime();
    }
    while (IsFrozen() || HasEnemies()) co_await Seconds(kCheckSeconds);
    CompleteEvent();
}

bool EnemyDeathEvent::HasEnemies() const {
    // Unset areas are skipped, and an empty list counts as cleared.
    return std::ranges::any_of(checkCreaterList,
                               [](const auto& area) { return area && area->GetEnemyListCount() > 0; });
}

}  // namespace vask
