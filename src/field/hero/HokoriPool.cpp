#include "field/hero/HokoriPool.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "field/hero/FloatingJoystick.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/Hokori.h"
#include "shell/Pool.h"
#include "shell/Shell.h"

namespace vask {

void HokoriPool::InitializePool(HeroMoveManager& walker) {
    parent = walker;
}

void HokoriPool::OnLateUpdate() {
    if (!parent || !parent->joystick->isMoving() || IsFrozen()) return;
    hokoriTimer += DeltaTime();
    if (hokoriTimer <= hokoriTime) return;
    hokoriTimer = 0;
    // The puffs belong to the map, so they stay where they rose and never follow the hero to the next.
    if (SceneObject* puff = objectPool->GetInstance(Stage::Get().scene())) {
        puff->Get<Hokori>()->ContentInit(hokoriPos->position());
    }
}

}  // namespace vask
