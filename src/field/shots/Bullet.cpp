/*
 * Flies a shot along a fixed direction and strikes the first target found within its hit radius.
 * `Init` or `ArenaInit` sets up every flight, then `OnUpdate` counts down the life, moves, seeks
 * and tests for a hit. A hit or the end of its life sends the shot back to its pool.
 */
#include "field/shots/Bullet.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "field/NearestChara.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/shots/BulletPool.h"
#include "model/combat/Shots.h"
#include "shell/Shell.h"

namespace vask {
namespace {

constexpr int kLastSortIndex = 100;

}  // namespace

void Bullet::Init(bool isEnemyShot, const BattleStatus& attacker, Vec2 myPos, Vec2 targetPos) {
    isEnemy = isEnemyShot;
    isArena = false;
    attackerBS = attacker;
    // A reused shot must forget its last target. This also zeroes the seek timer, so it seeks on
    // its first frame.
    target_ = {};
    moveDir = (targetPos - myPos).Normalized();
    lifeTime = lifeTimeDefault;
    speed = ShotSpeed(attacker.stat(StatusType::SPD));
    const float hitRadius = ShotHitRadius(attacker.myBulletSize);
    // Squared once here, to compare with squared distances: a radius of 0.5 is kept as 0.25.
    hitRadiusSqr = hitRadius * hitRadius;

    object().SetPosition(myPos);
    object().scale = {attacker.myBulletSize, attacker.myBulletSize};
    sr->sortingOrder = sortIndex;
    // The counter is shared by all shots and runs from 0 to 100, then starts over at 0.
    sortIndex = sortIndex < kLastSortIndex ? sortIndex + 1 : 0;
}

void Bullet::ArenaInit(const BattleStatus& attacker, TakeDamage& target, Vec2 startPos, Vec2 targetPos,
                       float lifeOverride, float hitRadiusOverride) {
    // Must come first, as it clears `isArena` and the target and sets the defaults that the
    // overrides replace.
    Init(false, attacker, startPos, targetPos);
    isArena = true;
    target_.Set(&target);
    if (lifeOverride > 0) lifeTime = lifeOverride;
    if (hitRadiusOverride > 0) hitRadiusSqr = hitRadiusOverride * hitRadiusOverride;
}

void Bullet::SetPool(BulletPool& pool) {
    ownerPool = pool;
}

void Bullet::ReturnToPool() {
    if (ownerPool) {
        ownerPool->Release(*this);
    } else {
        Destroy(object());
    }
}

void Bullet::OnUpdate() {
    if (IsFrozen()) return;
    const float deltaTime = DeltaTime();
    lifeTime -= deltaTime;
    if (lifeTime <= 0) return ReturnToPool();

    // The pools stand at the origin, so the local position is that in the world.
    const Vec2 position = object().localPosition += moveDir * (speed * deltaTime);
    // Seeking happens at intervals, but the hit test below runs every frame on the target held.
    if (!isArena && target_.IsSeekDue(deltaTime)) target_.Set(NearestOpponent(position));
    if (target_.TryHit(position, hitRadiusSqr, attackerBS)) ReturnToPool();
}

TakeDamage* Bullet::NearestOpponent(Vec2 from) const {
    if (isEnemy) return GetNearestChara(from);
    const Enemy* enemy = Hero::Instance->heroStatusManager->GetNearestEnemy(from);
    return enemy ? enemy->statusManger.get() : nullptr;
}

}  // namespace vask
