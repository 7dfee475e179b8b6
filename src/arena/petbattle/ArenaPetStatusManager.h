#pragma once

#include "engine/scene/Component.h"
#include "model/combat/BattleStatus.h"

namespace vask {

class ArenaPetUnit;
struct PetBattleUnitData;

/// The stats and HP of a pet in a pet battle, and its death.
class ArenaPetStatusManager final : public Component {
public:
    BattleStatus bs;
    bool IsDead = false;

    void Init(ArenaPetUnit& owner, const PetBattleUnitData& data);
    void RefreshHpUi();

    /// Shots that arrive after the battle has ended do nothing.
    void TakeNormalDamage(const BattleStatus& attacker);

private:
    void Die();

    Ref<ArenaPetUnit> unit;
};

}  // namespace vask
