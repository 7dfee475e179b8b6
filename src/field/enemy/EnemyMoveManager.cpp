/*
 * Steers one monster each frame: it measures the distance to the hero, keeps the hero's melee list
 * up to date, picks a quarry and then chases or strolls. MoveInit has to come first, as it finds
 * the hero's status, without which OnUpdate does nothing. Losing the quarry resets the approach,
 * so the next sighting starts with the pause and the marker again.
 */
#include "field/enemy/EnemyMoveManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/table/EnemyCharacter.h"
#include "shell/Shell.h"

namespace vask {
namespace {

bool IsWithin(const NearChara& near, float distance) {
    return near.squaredDistance <= distance * distance;
}

}  // namespace

void EnemyMoveManager::MoveInit() {
    enemy = object().Get<Enemy>();
    walker.Init(object(), *enemy->enemyImage, Walker::kEnemies);
    createdPos = walker.position();
    // Replaces the inherited ranges as a whole. They depend on the body's size, so the sprite must
    // be set by now.
    static_cast<EnemyRanges&>(*this) = EnemyRanges::Draw(*enemy->enemyCharacter, enemy->BodySize());
    SetCurrentMove(MoveTuning::WalkSpeed(enemy->enemyCharacter->Mov));

    if (!Hero::Instance) return;
    heroStatus = Hero::Instance->heroStatusManager;
    heroStatus->AddMagicHaniEnemyList(*enemy);
}

void EnemyMoveManager::NotifyHeroDamaged() {
    if (enemy->enemyCharacter->MagicAggro == 1) forceAggroTimer = FORCE_AGGRO_DURATION;
}

void EnemyMoveManager::ApproachInit() {
    isApproaching = false;
    waitTimer = 0;
}

void EnemyMoveManager::OnUpdate() {
    if (IsFrozen() || !heroStatus || enemy->statusManger->bs.hp() <= 0) return;
    if (forceAggroTimer > 0) forceAggroTimer -= DeltaTime();

    // A fallen hero is infinitely far away.
    NearChara hero;
    if (heroStatus->bs.hp() > 0) hero.Consider(*heroStatus, heroStatus->object().position(), position());
    UpdateMeleeList(hero);

    if (const NearChara quarry = ChooseQuarry(hero); quarry.chara) {
        Approach(quarry.position);
    } else {
        ApproachInit();
        wander_.RandomWalk(walker, createdPos, moveHani, currentMove);
    }
    walker.Animate();
}

void EnemyMoveManager::UpdateMeleeList(const NearChara& hero) {
    const bool isInReach = IsWithin(hero, damageHani + heroStatus->GetHeroHitHani());
    // Touches the list only when the reach is entered or left, not on every frame.
    if (isInReach == isHited) return;
    if (isInReach) {
        heroStatus->AddHitEnemyList(*enemy);
    } else {
        heroStatus->DeleteHitEnemyList(*enemy);
    }
    isHited = isInReach;
}

NearChara EnemyMoveManager::ChooseQuarry(const NearChara& hero) {
    // A forced chase ignores CheckAtkBool, searchHani and nearer pets, and is dropped once the
    // hero gets beyond FORCE_AGGRO_MAX_DIST.
    if (forceAggroTimer > 0 && hero.chara) {
        if (IsWithin(hero, FORCE_AGGRO_MAX_DIST)) return hero;
        forceAggroTimer = 0;
    }
    if (!enemy->statusManger->CheckAtkBool()) return {};
    const NearChara nearest = NearerPet(position(), hero);
    return IsWithin(nearest, searchHani) ? nearest : NearChara{};
}

void EnemyMoveManager::Approach(Vec2 target) {
    if (!isApproaching && enemy->statusManger->NowAtkBool()) return;

    // A stroll that the chase broke off carries on to where the quarry was last seen.
    wander_.nextPos = target;
    if (waitTimer < MoveTuning::kChasePause) {
        // The marker shows at the start of the pause, while the timer is still 0.
        if (waitTimer == 0) enemy->ShowAttention();
        waitTimer += DeltaTime();
        walker.Face(target);
    } else {
        // While isApproaching holds, NowAtkBool cannot stop the chase; once Chase returns true,
        // that check applies again.
        isApproaching = !walker.Chase(target, currentMove, approachStopHani);
    }
}

}  // namespace vask
