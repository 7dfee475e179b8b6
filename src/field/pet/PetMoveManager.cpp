#include "field/pet/PetMoveManager.h"

#include <algorithm>
#include <array>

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
constexpr float kImmobileSpeed = 0.0001f;

Vec2 HeroPosition() {
    return Hero::Instance->object().position();
}

/// Where a pet stands at first, from the point it was summoned to, when `others` are out already around that point:
/// pets called out together stand side by side rather than on top of one another, and wander about the same centre.
Vec2 SpreadFrom(Vec2 point, size_t others) {
    static constexpr std::array<Vec2, 5> kPlaces{
        {{0, 0}, {-2.5f, 0.5f}, {2.5f, 0.5f}, {-1.5f, -1.75f}, {1.5f, -1.75f}}};
    return point + kPlaces[others % kPlaces.size()];
}

size_t PetsOutAround(Vec2 point) {
    constexpr float kSamePoint = 0.5f;
    return static_cast<size_t>(std::ranges::count_if(Hero::Instance->summonPetList, [&](const Ref<Pet>& other) {
        return other && Distance(other->summonPos(), point) < kSamePoint;
    }));
}

}  // namespace

void PetMoveManager::MoveInit() {
    walker_.Init(object(), *pet->characterImage);
    ranges_ = PetRanges::Roll(*pet->enemyCharacter, pet->statusManger->bs, pet->bodySize());
}

void PetMoveManager::ReSummon() {
    walker_.PlaceAt(SpreadFrom(pet->summonPos(), PetsOutAround(pet->summonPos())));
    ApproachInit();
    wander_ = {};
    isAtkEnable_ = false;
}

void PetMoveManager::ApproachInit() {
    isWait_ = isApproaching_ = isHanaresugi_ = false;
    waitTimer_ = 0;
}

void PetMoveManager::Step() {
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
        if (!std::exchange(isWait_, true)) {
            pet->ShowAttention();
            pet->SetSummonPos();
            walker_.Face(pet->summonPos());
        }
        waitTimer_ += DeltaTime();
        return;
    }
    if (!std::exchange(isApproaching_, true)) nextPos_ = HeroPosition();
    if (walker_.Chase(nextPos_, ranges_.currentMove * leashSpeedMultiplier, ranges_.approachStopHani)) ApproachInit();
}

void PetMoveManager::Chase(Vec2 target) {
    const float distance = Distance(walker_.position(), target);
    if (ranges_.currentMove <= kImmobileSpeed) {
        isAtkEnable_ = distance <= ranges_.atkHani;
        if (!isAtkEnable_) pet->targetEnemy = nullptr;
    } else if (distance <= ranges_.approachStopHani) {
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
