#pragma once

#include "engine/scene/Component.h"

namespace vask {

class EnemyStatusManager;

/// Heals a boss every few seconds while the hero is close, so that it cannot be worn down by pinpricks.
class BossAutoRecover final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(Recover()); }
    void OnDisable() override { StopRoutines(); }

    Routine Recover();

    Ref<EnemyStatusManager> esm;
};

}  // namespace vask
