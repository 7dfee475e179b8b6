/*
 * Heals a living hero by a fixed amount plus a share of its maximum HP.
 */
#include "field/pet/PetHealBehavior.h"

#include "base/math/Saturate.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"

namespace vask {

bool PetHealBehavior::OnActionTick(Pet& /*pet*/, PetStatusManager& /*sm*/) {
    HeroStatusManager* hero = Hero::Instance ? Hero::Instance->heroStatusManager.get() : nullptr;
    if (hero && hero->bs.hp() > 0) {
        // A rate of 0.05 on 1000 HP gives 50, and 60 with a `healFlat` of 10.
        const int64_t share = RoundToInt64(std::max(0.0f, healRateMaxHP) * static_cast<float>(hero->bs.maxHP));
        hero->AddHp(SaturatingAdd(healFlat, share));
    }
    return replaceAttack;
}

}  // namespace vask
