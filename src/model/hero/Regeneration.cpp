/*
 * Gathers what accessories and lent bonuses give into one flat amount, rate and tick length each
 * for HP and SP, and turns these into whole points per tick. `Add` changes the object in place, so
 * calling it twice with the same bonus counts it twice.
 */
#include "model/hero/Regeneration.h"

#include <algorithm>
#include <cmath>

#include "base/math/Saturate.h"

namespace vask {
namespace {

constexpr float kDefaultTick = 3;
constexpr float kShortestTick = 0.05f;

void AddTo(RegenTickSpec& spec, int heal, float rate, float tickSec) {
    spec.healFlat += static_cast<float>(heal);
    spec.rate += rate;
    // The infinite tick that a `TempRegen` starts with loses to a finite one, so such a bonus
    // raises the amounts alone.
    spec.tickSec = std::max(kShortestTick, std::min(spec.tickSec, tickSec));
}

}  // namespace

Regeneration Regeneration::FromAccessories(std::span<const int> accessories) {
    using Registry = AccessoryEffectRegistry;
    Regeneration result{
        Registry::BuildRegenTickSpecWithLevels(accessories, kDefaultTick, Registry::GetAccessoryLevelFromSave),
        Registry::BuildRegenTickSpec(accessories, MiscEffect::SpRegenHeal, MiscEffect::SpRegenRate,
                                     MiscEffect::SpRegenTick, kDefaultTick)};
    for (RegenTickSpec* spec : {&result.hp, &result.sp}) spec->tickSec = std::max(kShortestTick, spec->tickSec);
    return result;
}

void Regeneration::Add(const TempRegen& temp) {
    AddTo(hp, temp.hpHeal, temp.hpRate, temp.tickSec);
    AddTo(sp, temp.spHeal, temp.spRate, temp.tickSec);
}

int64_t Regeneration::HpPerTick(int64_t maxHP) const {
    // With a maximum of 1001, a rate of 0.25 and 5 flat, 255.25 is floored to 255.
    return ToInt64(std::floor(static_cast<double>(maxHP) * hp.rate + hp.healFlat));
}

int Regeneration::SpPerTick(int maxSP) const {
    return ToInt32(std::floor(sp.healFlat + sp.rate * static_cast<float>(maxSP)));
}

}  // namespace vask
