#pragma once

#include <cstdint>

#include "base/Signal.h"
#include "field/TakeDamage.h"
#include "field/fighter/ActionTimer.h"
#include "model/HugeExp.h"
#include "model/combat/BattleStatus.h"
#include "model/combat/DamageResult.h"

namespace vask {

class Enemy;
class WorldBar;
struct EnemyCharacter;
struct MagicData;

/// An enemy as a fighter: it strikes whoever of the hero's side is in reach, takes hits, and dies.
class EnemyStatusManager : public TakeDamage {
public:
    /// What a kill tells the header, in the order in which it does. The numbers are species.
    static inline Signal<int> firstCaptured;     ///< The new pet wants a place in the party.
    static inline Signal<int> captured;          ///< That pet's level cap has risen.
    static inline Signal<HugeExp> petExpEarned;  ///< For the party to share.
    static inline Signal<int> killed;            ///< A quest may have come nearer its end.

    Ref<Enemy> enemy;
    Ref<WorldBar> hpSlider;
    Ref<WorldBar> actionBar;

    FIELDS(hpSlider, actionBar)

    BattleStatus bs;
    HugeExp addLevelExp;  ///< What the kill is worth before bonuses.
    bool isOverKilled = false;
    bool isDead = false;

    void EnemyStatusInit(int64_t level);
    void EnemyStatusAddLevel(int64_t level);

    void TakeNormalDamage(const BattleStatus& attacker) override;
    void TakeMagicDamage(const MagicData& md, const BattleStatus& attacker);

    /// Applies a hit that has been rolled.
    void DamageResult(const vask::DamageResult& dr);

    void UpdateHpUi();
    bool GetFullHpBool() const { return bs.hp() == bs.maxHP; }
    /// Whether it is hostile at the moment.
    bool CheckAtkBool() const;
    /// Whether its action bar is shown.
    bool NowAtkBool() const { return timer.isCharging(); }
    bool CheckHeroOrPetAtkHani() const;

    /// The chance, from 0 to 1, that a kill captures one of the species.
    static float GetPetGetRate(const EnemyCharacter& species);

private:
    void OnUpdate() override;

    void AtkSelect();
    void ShowHit();
    void RollOverKill();

    ActionTimer timer;
};

}  // namespace vask
