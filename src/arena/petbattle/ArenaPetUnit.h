#pragma once

#include <cstdint>

#include "arena/fighter/Fighter.h"
#include "protocol/PetBattleData.h"

namespace vask {

class ArenaPetAI;
class ArenaPetSpawner;
class ArenaPetStatusManager;
struct ArenaPetSnapshot;

/// One pet of a pet battle. It ties together the components that make it fight and fall.
class ArenaPetUnit final : public Fighter {
public:
    int petLevel = 0;
    PetBattleUnitData runtimeData;
    Ref<ArenaPetSpawner> parentSpawner;
    Ref<ArenaPetAI> ai;
    Ref<ArenaPetStatusManager> status;

    void Init(ArenaPetSpawner& parent, const ArenaPetSnapshot& snap);
    void TakeNormalDamage(const BattleStatus& attacker) override;

    bool IsDead() const override;
    int64_t CurrentHp() const;
};

}  // namespace vask
