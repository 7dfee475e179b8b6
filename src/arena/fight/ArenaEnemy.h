/*
 * Declares the arena's concrete Fighter, which adds a status, an AI and its spawner.
 */
#pragma once

#include "arena/fighter/Fighter.h"

namespace vask {

class ArenaEnemyAI;
class ArenaSpawner;

/// A monster of one of the arena's teams.
class ArenaEnemy final : public Fighter {
public:
    int64_t level = 1;
    BattleStatus abs;
    Ref<ArenaEnemyAI> ai;
    Ref<ArenaSpawner> parentSpawner;

    void Init(ArenaSpawner& parent, int saveNum, int64_t lv, int team);
    void TakeNormalDamage(const BattleStatus& attacker) override;
    bool IsDead() const override { return isDead_; }

private:
    void Die();

    // Set once, in Die; NearestFoe then passes over it while its death effect plays.
    bool isDead_ = false;
};

}  // namespace vask
