#pragma once

#include "engine/scene/Component.h"

namespace vask {

class ArenaEnemy;

/// Sends an arena fighter after the nearest monster of another team, however far, for as long as it is enabled.
class ArenaEnemyAI final : public Component {
public:
    float stopDistMult = 0.7f;  ///< The share of its range at which it stops to strike.

    FIELDS(stopDistMult)

    void Init(ArenaEnemy& owner);

private:
    void OnUpdate() override;

    Ref<ArenaEnemy> self;
    float stopDist = 0;
    float currentMove = 0;  ///< Units a second.
};

}  // namespace vask
