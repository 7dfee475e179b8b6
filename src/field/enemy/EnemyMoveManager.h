#pragma once

#include "engine/scene/Component.h"
#include "field/NearestChara.h"
#include "field/fighter/Walker.h"
#include "field/fighter/Wander.h"
#include "model/combat/MoveTuning.h"

namespace vask {

class Enemy;
class HeroStatusManager;

/// Moves an enemy: it wanders round its spawn point, notices the hero or a pet, hesitates and gives chase.
class EnemyMoveManager : public Component, public EnemyRanges {
public:
    static constexpr float FORCE_AGGRO_DURATION = 6;
    static constexpr float FORCE_AGGRO_MAX_DIST = 30;

    Ref<Enemy> enemy;
    bool isHited = false;  ///< It is in the hero's melee list.
    Walker walker;

    /// Works out the ranges, and makes the enemy a target for magic and pets.
    void MoveInit();

    /// Where the enemy stands: cheaper than asking its object.
    Vec2 position() const { return walker.position(); }

    void SetCurrentMove(float mov) {
        currentMove = mov;
        walker.SetRooted(mov <= 0);
    }

    /// The hero's magic has hit, which some species answer by hunting the hero.
    void NotifyHeroDamaged();

    /// Forgets the chase.
    void ApproachInit();

private:
    void OnUpdate() override;

    void UpdateMeleeList(const NearChara& hero);
    NearChara ChooseQuarry(const NearChara& hero);
    void Approach(Vec2 target);

    Ref<HeroStatusManager> heroStatus;
    Vec2 createdPos;
    float currentMove = 0;
    Wander wander_;
    float waitTimer = 0;  ///< How long it has hesitated before this chase.
    bool isApproaching = false;
    float forceAggroTimer = 0;  ///< While above 0, it hunts the hero whatever its nature.
};

}  // namespace vask
