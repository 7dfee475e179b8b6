/*
 * Runs a spell from its animation: the strike goes through the hero's list of enemies and hits
 * those near the spell's own position. `ContentInit` must come first, since a strike without a
 * record does nothing.
 */
#include "field/magic/Magic.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyMoveManager.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/CameraRig.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/combat/MagicDebuff.h"
#include "model/save/Current.h"
#include "model/table/MagicData.h"
#include "shell/Shell.h"
#include "shell/sound/SoundManager.h"

namespace vask {
namespace {

constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeVibrato = 60;

}  // namespace

void Magic::OnCreate() {
    anim = object().Get<Animator>();
}

void Magic::OnUpdate() {
    // Speed 0 holds the animation, and with it the events that strike and end the spell, until the
    // freeze is over.
    anim->speed = IsFrozen() ? 0 : 1;
}

void Magic::ContentInit(const MagicData& md) {
    magicData = &md;
    damageHani = static_cast<float>(md.DamageHani);
}

void Magic::MagicAtk() {
    if (!Hero::Instance || !magicData) return;
    const Vec2 centre = object().position();
    // A copy, since those who die leave the list.
    const HeroStatusManager::EnemyList enemies = Hero::Instance->heroStatusManager->GetMagicHaniEnemyList();
    for (const Ref<Enemy>& enemy : std::views::reverse(enemies)) {
        // The copy can still name an enemy that has gone or been hidden, so each is checked just
        // before its turn.
        if (!enemy || !enemy->object().isShown()) continue;
        // The edge counts as in reach: with a reach of 3, an enemy at exactly 3 is struck.
        if (Distance(enemy->object().position(), centre) <= damageHani) Strike(*enemy);
    }
}

void Magic::Strike(Enemy& enemy) const {
    EnemyStatusManager& status = *enemy.statusManger;
    // The debuff comes before the damage, so whatever it changes is already in `bs` when the hit
    // is taken.
    ApplyMagicDebuff(magicData->SaveNumber, status.bs);
    // The move manager is handed its speed by a call, so a changed `mov` has to be passed on here.
    if (magicData->SaveNumber == static_cast<int>(MagicDebuff::Movement)) {
        enemy.moveManager->SetCurrentMove(static_cast<float>(status.bs.mov));
    }
    status.TakeMagicDamage(*magicData, Hero::Instance->heroStatusManager->bs);
}

void Magic::PlaySE(int clipNum) {
    if (clipNum >= 0 && clipNum < std::ssize(effectSounds)) SoundManager::Instance->PlaySetSE(effectSounds[clipNum]);
}

void Magic::Shake() {
    if (CurrentSlot().isEffect) CameraRig::Shake(kShakeSeconds, shakeStrenth, kShakeVibrato);
}

void Magic::SetClose() {
    object().Hide();
    Destroy(object());
}

}  // namespace vask
