#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"
#include "model/pet/PetRanges.h"

namespace vask {

class Pet;

/// Walks a pet: back to a hero who has gone too far, up to its target, or about the place where it was summoned.
class PetMoveManager : public Component {
public:
    float leashSpeedMultiplier = 1;  ///< Speeds up the way back to the hero.

    FIELDS(leashSpeedMultiplier)

    Ref<Pet> pet;

    /// Works out the ranges from the pet's stats, which must exist by now.
    void MoveInit();
    /// Forgets whatever it was doing.
    void ReSummon();
    void ApproachInit();

    /// One frame of movement.
    void Step(float seconds);

    const PetRanges& ranges() const { return ranges_; }
    float damageHani() const { return ranges_.damageHani; }
    /// It stands in attack position at its target.
    bool isAtkEnable() const { return isAtkEnable_; }
    /// It is on its way back to the hero.
    bool isHanaresugi() const { return isHanaresugi_; }

private:
    void StartReturning();
    void Approach(float seconds);
    void Chase(Vec2 target, float seconds);
    void Wander(float seconds);
    void Face(Vec2 point);
    void WalkTowards(Vec2 point, float distance);
    void Hop(bool isWalking, float seconds);

    PetRanges ranges_;
    Vec2 nextPos_;
    float moveTimer_ = 0;
    float waitTimer_ = 0;
    float hopPhase_ = 0;  ///< From 0 to 1 over one hop.
    bool isWait_ = false;
    bool isMoving_ = false;
    bool isApproaching_ = false;
    bool isAtkEnable_ = false;
    bool isHanaresugi_ = false;
};

}  // namespace vask
