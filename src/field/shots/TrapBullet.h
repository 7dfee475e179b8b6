#pragma once

#include "engine/scene/Component.h"
#include "field/shots/ShotTarget.h"
#include "model/combat/BattleStatus.h"

namespace vask {

/// The shot of a trap: it flies straight until it meets the hero or a pet, and goes with its map.
class TrapBullet : public Component {
public:
    float speed = 6;
    float lifeTime = 30;
    float hitRadius = 0.5f;

    FIELDS(speed, lifeTime, hitRadius)

    void Init(Vec2 direction, const BattleStatus& attacker);

private:
    void OnUpdate() override;

    float timer = 0;  ///< Seconds left.
    Vec2 moveDir;
    ShotTarget target_;
    BattleStatus attackerBS;
};

}  // namespace vask
