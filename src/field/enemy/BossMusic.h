#pragma once

#include "engine/scene/Component.h"

namespace vask {

class EnemyStatusManager;

/// Plays the boss tune while the hero is near its boss, and the map's own again once the hero has fled.
class BossMusic final : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<EnemyStatusManager> status_;
    bool isBGMChanged = false;
};

}  // namespace vask
