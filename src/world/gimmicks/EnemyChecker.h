#pragma once

#include "world/gimmicks/EnemyDeathEvent.h"

namespace vask {

/// A watcher that names a species and a place for it. Nothing comes of them when the areas are cleared.
class EnemyChecker : public EnemyDeathEvent {
public:
    int createEnemyNumber = 0;
    Ref<SceneObject> createPosObject;

    DERIVED_FIELDS(EnemyDeathEvent, createEnemyNumber, createPosObject)

private:
    void CompleteEvent() override {}
};

}  // namespace vask
