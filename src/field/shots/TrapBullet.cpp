/*
 * Moves the shot each frame, picks the nearest fighter at intervals and destroys itself on a hit
 * or when its time is up.
 */
#include "field/shots/TrapBullet.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/NearestChara.h"
#include "shell/Shell.h"

namespace vask {

void TrapBullet::Init(Vec2 direction, const BattleStatus& attacker) {
    moveDir = direction.Normalized();
    attackerBS = attacker;
    // `Init` must run before the first update, since a timer still at 0 would destroy the shot at
    // once.
    timer = lifeTime;
}

void TrapBullet::OnUpdate() {
    if (IsFrozen()) return;
    const float deltaTime = DeltaTime();
    timer -= deltaTime;
    if (timer <= 0) return Destroy(object());

    const Vec2 position = object().position() + moveDir * (speed * deltaTime);
    object().SetPosition(position);
    if (target_.IsSeekDue(deltaTime)) target_.Set(GetNearestChara(position));
    if (target_.TryHit(position, hitRadius * hitRadius, attackerBS)) Destroy(object());
}

}  // namespace vask
