/*
 * Moves the pet by one of three behaviours per frame, chosen in `Step`: going back to the hero,
 * closing in on a target or wandering. `MoveInit` must come first, since every choice compares
 * against the ranges it rolls. A return, once begun, holds until `Approach` clears its flags.
 */
#include "field/pet/PetMoveManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "field/enemy/Enemy.h"
#include "field/hero/Hero.h"
#include "field/pet/Pet.h"
#include "field/pet/PetStatusManager.h"
#include "model/combat/MoveTuning.h"

namespace vask {
namespace {

constexpr float kReturnPause = 0.2f;
// `MoveInit` and `Chase` share this limit, so they agree on which pets are rooted.
constexpr float kImmobileSpeed = 0.0001f;

Vec2 HeroPosition() {
    return Hero::Instance->object().position();
}

}  // namespace

void PetMoveManager::MoveInit() {
    walker_.Init(object(), *pet->characterImage, Walker::kPets);
    ranges_ = PetRanges::Roll(*pet->enemyCharacter, pet->statusManger->bs, pet->bodySize());
    walker_.SetRooted(ranges_.currentMove <= kImmobileSpeed);
}

void PetMoveManager::ReSummon() {
    walker_.PlaceAt(pet->summonPos());
    ApproachInit();
    wander_ = {};
    isAtkEnable_ = false;
}

void PetMoveManager::ApproachInit() {
    isWait_ = isApproaching_ = isHanaresugi_ = false;
    waitTimer_ = 0;
}

void PetMoveManager::Step() {
    // Cleared each frame, so that it holds only when this frame's `Chase` finds the target in
    // reach.
    isAtkEnable_ = false;
    if (isHanaresugi_) {
        Approach();
    } else if (Distance(walker_.position(), HeroPosition()) > ranges_.hanaresugiHani) {
        StartReturning();
    } else if (pet->targetEnemy) {
        Chase(pet->targetEnemy->object().position());
    } else {
        Idle();
    }
    walker_.Animate();
}

void PetMoveManager::Lunge(Vec2 point) {
    walker_.Face(point);
    walker_.Lunge(point);
}

void PetMoveManager::StartReturning() {
    ApproachInit();
    isHanaresugi_ = true;
    wander_.isMoving = false;
    pet->targetEnemy = nullptr;
}

void PetMoveManager::Approach() {
    if (waitTimer_ < kReturnPause) {
        // The exchange lets this block run once per return, at the start of the 0.2 second pause.
        if (!std::exchange(isWait_, true)) {
            pet->ShowAttention();
            pet->SetSummonPos();
            walker_.Face(pet->summonPos());
        }
        waitTimer_ += DeltaTime();
        return;
    }
    // The goal is fixed when the walk begins. If the hero has moved on too far meanwhile, a later
    // `Step` starts another return.
    if (!std::exchange(isApproaching_, true)) nextPos_ = HeroPosition();
    if (walker_.Chase(nextPos_, ranges_.currentMove * leashSpeedMultiplier, ranges_.approachStopHani)) ApproachInit();
}

void PetMoveManager::Chase(Vec2 target) {
    const float distance = Distance(walker_.position(), target);
    if (ranges_.currentMove <= kImmobileSpeed) {
        isAtkEnable_ = distance <= ranges_.atkHani;
        if (!isAtkEnable_) pet->targetEnemy = nullptr;
    } else if (distance <= ranges_.approachStopHani) {
        // Resetting the timer in reach makes the pet pause again before it follows a target that
        // steps away.
        waitTimer_ = 0;
        isAtkEnable_ = true;
    } else {
        waitTimer_ += DeltaTime();
        if (waitTimer_ <= MoveTuning::kChasePause) return;
        walker_.Face(target);
        walker_.StepTowards(target, ranges_.currentMove);
    }
}

void PetMoveManager::Idle() {
    ApproachInit();
    wander_.RandomWalk(walker_, pet->summonPos(), std::min(ranges_.moveHani, ranges_.searchHani), ranges_.currentMove);
}

}  // namespace vask
