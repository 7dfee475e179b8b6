#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/Signal.h"
#include "base/math/Vec2.h"
#include "field/TakeDamage.h"
#include "field/fighter/ActionTimer.h"
#include "model/combat/BattleStatus.h"

namespace vask {

class Animator;
class Enemy;
class SpriteRenderer;
class WorldBar;
struct DamageResult;

/// The hero as a fighter: its stats, its HP and SP, the enemies around it, and the attack that it makes by itself.
class HeroStatusManager : public TakeDamage {
public:
    using EnemyList = std::vector<Ref<Enemy>>;
    /// Which boosts are lent to the hero: the seven stats, movement, then anything else.
    using StatusIcons = std::array<bool, kStatusCount + 2>;

    /// The value, then its maximum.
    static inline Signal<int64_t, int64_t> hpChanged;
    static inline Signal<int, int> spChanged;
    /// After `hpChanged`, for a hit that the hero survives: the HP before it, the HP now, the maximum.
    static inline Signal<int64_t, int64_t, int64_t> hpLost;
    static inline Signal<const StatusIcons&> statusIconsChanged;

    Ref<WorldBar> hpSlider;
    Ref<WorldBar> spSlider;
    Ref<WorldBar> actionBar;
    Ref<Animator> atkAnim;
    Ref<SpriteRenderer> attributeImage;
    Ref<SceneObject> damageTextPos;
    float atkDistance = 1.2f;  ///< The reach without a weapon's.
    bool debugPrintFinalStats = false;

    FIELDS(hpSlider, spSlider, actionBar, atkAnim, attributeImage, damageTextPos, atkDistance, debugPrintFinalStats)

    BattleStatus bs;
    float magicInterval = 0;  ///< Seconds between two casts.
    int cachedAtkCount = 1;   ///< Enemies that one attack strikes.
    int cachedAtkHani = 0;    ///< The weapon's reach.
    Ref<Enemy> currentTarget;

    /// Works everything out afresh from the save. HP and SP only fall, if they are above their new maxima.
    void CalcCurrentStatus();

    void TakeNormalDamage(const BattleStatus& attacker) override;
    /// A hazard's hit, which is neither dodged nor reduced.
    void SlipDamage(int64_t damage);

    void AddHp(int64_t amount);
    void AddSp(int amount);
    void HpInit();
    void SpInit();
    void HpInitAndMax();
    void SpInitAndMax();
    void HeelSpInit(int amount);
    void UpdateHpText();
    void UpdateSpText();
    bool GetMaxHPBool() const { return bs.hp() >= bs.maxHP; }

    float GetHeroHitHani() const { return atkDistance + static_cast<float>(cachedAtkHani); }

    /// The melee list holds the enemies in reach. They join and leave it themselves.
    void AddHitEnemyList(Enemy& enemy);
    void DeleteHitEnemyList(const Enemy& enemy);
    const EnemyList& GetHitEnemyList() const { return hitEnemyList; }
    /// Empties the melee list. Those still in reach join it again.
    void HitReset();

    /// The magic list holds every living enemy of the map.
    void AddMagicHaniEnemyList(Enemy& enemy);
    void DeleteMagicHaniEnemyList(const Enemy& enemy);
    const EnemyList& GetMagicHaniEnemyList() const { return magicHaniEnemyList; }
    /// Null when no enemy is shown.
    Enemy* GetNearestEnemy(Vec2 position) const;

    /// Empties both lists.
    void AllReset();

private:
    void OnUpdate() override;

    bool ChooseTarget();
    void Attack();
    void TakeHit(const DamageResult& result);
    void LogFinalStats() const;

    EnemyList hitEnemyList;
    EnemyList magicHaniEnemyList;
    EnemyList attackSnapshot;  ///< Those struck may die and leave the melee list in the middle of an attack.
    ActionTimer timer;
};

}  // namespace vask
