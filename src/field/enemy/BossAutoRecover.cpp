/*
 * Waits three seconds at a time and heals the boss through its status manager if the hero is
 * within 15 units.
 */
#include "field/enemy/BossAutoRecover.h"

#include "engine/scene/SceneObject.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "model/combat/Spawning.h"

namespace vask {
namespace {

constexpr float kPeriod = 3;
constexpr float kHeroWithin = 15;

}  // namespace

void BossAutoRecover::OnCreate() {
    esm = object().Get<EnemyStatusManager>();
}

Routine BossAutoRecover::Recover() {
    for (;;) {
        co_await Seconds(kPeriod);
        // Ends the routine until the next enable, whereas a distant hero only skips one turn.
        if (esm->bs.hp() <= 0 || !Hero::Instance) co_return;
        if (Distance(Hero::Instance->object().position(), object().position()) > kHeroWithin) continue;
        esm->bs.AddHP(BossRecovery(esm->bs.maxHP));
        esm->UpdateHpUi();
    }
}

}  // namespace vask
