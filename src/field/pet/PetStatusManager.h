#pragma once

#include "field/TakeDamage.h"
#include "field/fighter/ActionTimer.h"
#include "model/combat/BattleStatus.h"

namespace vask {

class Pet;
class WorldBar;
struct DamageResult;

/// A pet's stats, its action bar and attack, the hits that it takes and its death.
class PetStatusManager : public TakeDamage {
public:
    Ref<WorldBar> hpSlider;
    Ref<WorldBar> actionBar;

    FIELDS(hpSlider, actionBar)

    Ref<Pet> pet;
    BattleStatus bs;

    /// Works out the stats for the pet's level, with the share of HP that the life store remembers.
    void PetStatusInit();
    /// Refills a living pet.
    void SetMaxHp();
    void SetHpSlider();

    /// One frame of filling the action bar. The pet calls it after it has moved.
    void Step();

    void TakeNormalDamage(const BattleStatus& attacker) override;
    void DamageResult(const vask::DamageResult& dr);

    bool IsDead() const { return isDead_; }
    /// Whether its action bar is shown.
    bool NowAtkBool() const { return timer_.isCharging(); }
    bool GetFullHpBool() const { return bs.hp() >= bs.maxHP; }

private:
    void Attack();
    void Die();

    ActionTimer timer_;
    bool isDead_ = false;
};

}  // namespace vask
