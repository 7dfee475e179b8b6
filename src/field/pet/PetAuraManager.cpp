/*
 * Sums the auras of the current preset's pets and lends them to the hero under one source key, to
 * the modifier hub and, if there is one, to the effect hub. The hero's stats are worked out last,
 * when the loans are in place.
 */
#include "field/pet/PetAuraManager.h"

#include "base/math/Saturate.h"
#include "field/hero/HeroEffectHub.h"
#include "field/hero/HeroModifierHub.h"
#include "field/hero/HeroStatusManager.h"
#include "model/pet/PetAura.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr std::string_view kSource = PetAuraManager::SOURCE_GROUP_KEY;
// Two constants name this source, and the build stops if they drift apart.
static_assert(kSource == kPetAuraSource);

void LendModifiers(HeroModifierHub& hub, const AccessoryEffects& aura) {
    // The old loan goes first, or a flat bonus of 5 would become 10 at the second call. An empty
    // aura thus simply takes the loan back.
    hub.RemoveTemp(kSource);
    for (const auto& [stat, amount] : aura.flat) hub.AddTempFlat(kSource, stat, amount);
    for (const auto& [stat, coefficient] : aura.mult) hub.AddTempMul(kSource, stat, coefficient);
    for (const auto& [stat, coefficient] : aura.final) hub.AddTempFinal(kSource, stat, coefficient);
    if (aura.movAdd != 0) hub.AddTempMovFlat(kSource, aura.movAdd);
    for (const auto& [key, amount] : aura.misc) hub.AddTempMisc(kSource, key, amount);
    hub.RebuildFromAccessories();
}

void LendRegeneration(HeroEffectHub& hub, const AccessoryEffects& aura) {
    const int hpHeal = RoundToInt32(aura.misc.Get(MiscEffect::RegenHeal));
    const int spHeal = RoundToInt32(aura.misc.Get(MiscEffect::SpRegenHeal));
    const float hpRate = aura.misc.Get(MiscEffect::RegenRate);
    const float spRate = aura.misc.Get(MiscEffect::SpRegenRate);
    const float tick = aura.misc.Get(MiscEffect::RegenTick);

    hub.RemoveTemp(kSource);
    // Amounts and rates are passed on whenever they are not zero, even below it, but a tick must
    // be positive to replace anything.
    if (hpHeal != 0 || spHeal != 0) hub.AddTempRegenFlat(kSource, hpHeal, spHeal);
    if (hpRate != 0 || spRate != 0) hub.AddTempRegenRate(kSource, hpRate, spRate);
    if (tick > 0) hub.AddTempRegenTick(kSource, tick);
    hub.RebuildAll();
}

}  // namespace

void PetAuraManager::RebuildAll() {
    auto* hub = object().Get<HeroModifierHub>();
    // Without a modifier hub nothing is done, not even for regeneration.
    if (!hub) return;

    const AccessoryEffects aura = SumPetAuras(CurrentPreset().setPetList);
    LendModifiers(*hub, aura);
    if (auto* effectHub = object().Get<HeroEffectHub>()) LendRegeneration(*effectHub, aura);
    object().Get<HeroStatusManager>()->CalcCurrentStatus();
}

}  // namespace vask
