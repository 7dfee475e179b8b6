#pragma once

#include <cstdint>
#include <vector>

#include "base/math/Color.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace vask {

class DamageTextObject;
class Enemy;
class Pool;
class SpriteRenderer;

/// What is shown over the fighters: numbers, slashes, sparks and deaths, and the moments of slow motion.
/// Its callers decide whether an effect is wanted. A pool that has run dry shows nothing.
class EffectCanvas : public Component {
public:
    static inline Ref<EffectCanvas> Instance;

    Ref<Pool> damagePool;
    Ref<Pool> hitEffectPool;
    Ref<Pool> enemyCreatePool;
    Ref<SceneObject> levelUpEffect;
    Ref<SpriteRenderer> atkEffect;
    Template<> bossDeathEffect;
    Ref<SceneObject> bossDeathEffectParent;
    std::vector<Color> ATTRIBUTE_COLOR_LIST;  ///< Of the slash, by the hero's attribute.

    FIELDS(damagePool, hitEffectPool, enemyCreatePool, levelUpEffect, atkEffect, bossDeathEffect, bossDeathEffectParent,
           ATTRIBUTE_COLOR_LIST)

    void ShowDamageText(Vec2 pos, int64_t amount, int damageCount);
    void ShowCriticalDamageText(Vec2 pos, int64_t amount, int damageCount);
    void ShowOverKillDamageText(Vec2 pos);
    void ShowMissText(Vec2 pos);

    void ShowAtkEffect(Vec2 pos);
    static void ShowHitEffect(Vec2 pos);
    /// `size` scales a flash that is four units wide.
    void ShowEnemyCreate(Vec2 pos, Vec2 size);
    void ShowBossCreate(Vec2 pos, Vec2 size);
    void LevelUpEffect();
    void ShakeCameraSmall(float dTime);

    /// Flashes the picture red and swells its object, whose scale at rest is 1.
    void DamageEffect(SpriteRenderer& charaImage);

    /// These fade the picture out and then destroy `obj`.
    void EnemyDeathEffect(SpriteRenderer& charaImage, SceneObject& obj);
    void BossDeathEffect(Enemy& bossEnemy, SceneObject& obj);

    /// Blocks touches, slows the game for a second and then calls `Hero::HeroDead`.
    void HeroDeathEffect();

private:
    void OnCreate() override;
    void OnDestroy() override;

    DamageTextObject* TakeText(Vec2 pos);
    Routine Explode(Vec2 centre);
};

}  // namespace vask
