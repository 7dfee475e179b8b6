#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Component.h"
#include "field/fighter/Walker.h"
#include "field/fighter/Wander.h"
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
    /// Stands the pet at its `summonPos`, and forgets whatever it was doing.
    void ReSummon();
    void ApproachInit();

    /// One frame of movement.
    void Step();
    /// Throws the picture at what the pet strikes.
    void Lunge(Vec2 point);

    const PetRanges& ranges() const { return ranges_; }
    float damageHani() const { return ranges_.damageHani; }
    /// It stands in attack position at its target.
    bool isAtkEnable() const { return isAtkEnable_; }
    /// It is on its way back to the hero.
    bool isHanaresugi() const { return isHanaresugi_; }

private:
    void StartReturning();
    void Approach();
    void Chase(Vec2 target);
    void Idle();

    PetRanges ranges_;
    Walker walker_;
    Wander wander_;
    Vec2 nextPos_;  ///< Where the hero stood when the pet set off back to it.
    float waitTimer_ = 0;
    bool isWait_ = false;
    bool isApproaching_ = false;
    bool isAtkEnable_ = false;
    bool isHanaresugi_ = false;
};

}  // namespace vask
