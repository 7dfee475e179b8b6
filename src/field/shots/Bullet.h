#pragma once

#include "base/Global.h"
#include "engine/scene/Component.h"
#include "field/shots/ShotTarget.h"
#include "model/combat/BattleStatus.h"

namespace vask {

class BulletPool;
class SpriteRenderer;

/// A shot that flies straight until it passes an opponent. It carries a copy of its shooter's stats, so the shooter
/// may be gone by then. Take one from `FieldResources::GetBullet`.
class Bullet : public Component {
public:
    float lifeTimeDefault = 5;
    Ref<SpriteRenderer> sr;

    FIELDS(lifeTimeDefault, sr)

    /// A shot of the field, which hits whichever opponent is nearest to it.
    void Init(bool isEnemyShot, const BattleStatus& attacker, Vec2 myPos, Vec2 targetPos);

    /// A shot that can hit only its target. An override counts when it is above 0.
    void ArenaInit(const BattleStatus& attacker, TakeDamage& target, Vec2 startPos, Vec2 targetPos,
                   float lifeOverride = -1, float hitRadiusOverride = -1);

    void SetPool(BulletPool& pool);
    void ReturnToPool();

private:
    void OnUpdate() override;
    TakeDamage* NearestOpponent(Vec2 from) const;

    static inline Global<int> sortIndex{0};

    Vec2 moveDir;
    float speed = 0;
    float lifeTime = 0;
    float hitRadiusSqr = 0;
    bool isEnemy = false;
    bool isArena = false;
    ShotTarget target_;
    Ref<BulletPool> ownerPool;
    BattleStatus attackerBS;
};

}  // namespace vask
