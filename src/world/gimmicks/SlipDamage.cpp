/*
 * Adds up unfrozen frame time and hits the hero through his status manager whenever the sum passes
 * `damageTime`.
 */
#include "world/gimmicks/SlipDamage.h"

#include "engine/scene/Clock.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "shell/Shell.h"

namespace vask {

void SlipDamage::OnUpdate() {
    if (IsFrozen() || !Hero::Instance) return;
    timer += DeltaTime();
    if (timer <= damageTime) return;
    // Starts from zero and drops the excess: with a `damageTime` of 1 and frames of 0.3 seconds, a
    // hit comes every 1.2 seconds.
    timer = 0;
    Hero::Instance->heroStatusManager->SlipDamage(slipDamage);
}

}  // namespace vask
