/*
 * Keeps the multipliers for experience, drops and captures, and applies them in static calls that
 * find the hub through the hero. `RebuildFromAccessories` works them out from the worn accessories
 * and the loans, so a loan of that kind waits for the next rebuild. Stat loans go another way:
 * `GetTempStatSums` adds them up on request, and `HeroStatusManager` asks for them when it
 * recalculates. Loans are filed by source, so that one call takes back all that a source has lent.
 */
#include "field/hero/HeroModifierHub.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/math/Saturate.h"
#include "base/text/FormatText.h"
#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/Hero.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/hero/ExpPotions.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/toasts/InfoShowPanel.h"

namespace vask {
namespace {

constexpr float kBaseDropChance = 0.01f;
constexpr double kDropChanceLifetime = 0.1;
constexpr float kNegligible = 0.0001f;
constexpr int kWornOffColor = 3;

/// 1 while there is no hero.
float HeroMultiplier(float HeroModifierHub::*multiplier) {
    // A hero without this component counts as 1 too.
    const HeroModifierHub* hub = Hero::Instance ? Hero::Instance->object().Get<HeroModifierHub>() : nullptr;
    return hub ? hub->*multiplier : 1;
}

void AnnounceWornOff(const ExpPotion& potion) {
    // An item that the table lacks is still announced, only with an empty sprite.
    const UseItemData* item = ResourcesMaster::Get().useItemTable.Find(potion.itemNumber);
    Hub().InfoShowPanel->AddContent(LocalizationManager::GetCommon(potion.wornOffKey),
                                    item ? item->ItemSprite() : Sprite(), kWornOffColor);
}

}  // namespace

void HeroModifierHub::Grant(HugeExp baseExp) {
    // Checked before the potions are touched, so that a kill worth nothing, or one without a hero,
    // uses up no charge.
    if (baseExp.m <= 0 || !Hero::Instance) return;
    const ExpPotionUse potions = UseExpPotions(CurrentSlot());
    for (const ExpPotion& potion : potions.wornOff) AnnounceWornOff(potion);

    // The two factors multiply each other: 100 with a multiplier of 1.5 and a potion factor of 2
    // gives 300.
    const HugeExp exp = HugeExp::Mul(baseExp, HeroMultiplier(&HeroModifierHub::ExpGainMultiplier));
    Hero::Instance->AddHeroExpHuge(HugeExp::Mul(exp, potions.factor));
}

float HeroModifierHub::ApplyDropChanceS(float base) {
    // A base of 0.01 with a multiplier of 1.5 gives 0.015, while 0.6 with 2 would give 1.2 and is
    // held at 1.
    return std::clamp(base * HeroMultiplier(&HeroModifierHub::DropRateMultiplier), 0.0f, 1.0f);
}

float HeroModifierHub::ApplyCaptureChanceS(float base) {
    return std::clamp(base * HeroMultiplier(&HeroModifierHub::CaptureRateMultiplier), 0.0f, 1.0f);
}

float HeroModifierHub::GetCachedDropChance() {
    // Computed at 12.0 s, the chance is served unchanged until 12.1 s, even if the multiplier
    // changes in between.
    if (const double now = Clock::Get().time(); now >= nextUpdate) {
        cachedDropChance = ApplyDropChanceS(kBaseDropChance);
        nextUpdate = now + kDropChanceLifetime;
    }
    return cachedDropChance;
}

void HeroModifierHub::RebuildFromAccessories() {
    const std::vector<int> ids = AccessorySlotManager::EquippedIds();
    const auto worn = [&](MiscEffect key) { return AccessoryEffectRegistry::SumMiscFloat(ids, key); };
    // Worn and lent shares add up on top of 1: 0.2 worn and 0.3 lent give 1.5. Penalties stop at
    // 0, so a sum of -1.4 gives 0 and not -0.4, which would turn gains into losses.
    const auto multiplier = [&](MiscEffect key) { return std::max(0.0f, 1 + worn(key) + SumTempMisc(key)); };
    ExpGainMultiplier = multiplier(MiscEffect::ExpGain);
    DropRateMultiplier = multiplier(MiscEffect::DropRate);
    CaptureRateMultiplier = multiplier(MiscEffect::CaptureRate);
    if (debug) {
        // The logged sum covers the accessories only, while the multiplier beside it includes the
        // loans.
        LogInfo("[ModifierHub] ids=[{}] EXP_GAIN sum={}, mult={}", fmt::join(ids, ","), worn(MiscEffect::ExpGain),
                FormatText("{0:0.###}", ExpGainMultiplier));
    }
}

void HeroModifierHub::AddTempFlat(std::string_view source, StatusType stat, int64_t amount) {
    int64_t& flat = LoanOf(source).stats.flat[IndexOf(stat)];
    // Stops at the limits of the type, where a plain addition could overflow.
    flat = SaturatingAdd(flat, amount);
}

void HeroModifierHub::AddTempMul(std::string_view source, StatusType stat, float coefficient) {
    // Lending 0.1 twice under one source makes 0.2, so a source that renews its loan has to call
    // `RemoveTemp` first.
    LoanOf(source).stats.mult[IndexOf(stat)] += coefficient;
}

void HeroModifierHub::AddTempFinal(std::string_view source, StatusType stat, float coefficient) {
    LoanOf(source).stats.final[IndexOf(stat)] += coefficient;
}

void HeroModifierHub::AddTempMisc(std::string_view source, MiscEffect miscKey, float amount) {
    LoanOf(source).misc[miscKey] += amount;
}

void HeroModifierHub::AddTempMovFlat(std::string_view source, int amount) {
    LoanOf(source).stats.movFlat += amount;
}

void HeroModifierHub::RemoveTemp(std::string_view source) {
    // Takes the stat changes and the misc effects together; an unknown source changes nothing.
    loans_.erase(std::string(source));
}

TempStats HeroModifierHub::GetTempStatSums() const {
    TempStats sums;
    for (const auto& [source, loan] : loans_) {
        for (size_t i = 0; i < kStatusCount; ++i) {
            // Saturates here as well, since loans that each fit can overflow when added.
            sums.flat[i] = SaturatingAdd(sums.flat[i], loan.stats.flat[i]);
            sums.mult[i] += loan.stats.mult[i];
            sums.final[i] += loan.stats.final[i];
        }
        sums.movFlat += loan.stats.movFlat;
    }
    return sums;
}

float HeroModifierHub::SumTempMisc(MiscEffect miscKey) const {
    float sum = 0;
    for (const auto& [source, loan] : loans_) sum += loan.misc.Get(miscKey);
    return sum;
}

bool HeroModifierHub::HasPetAuraMiscBuff() const {
    // Looked up with `find`, as indexing would create a loan and is not possible in a const
    // method.
    const auto aura = loans_.find(std::string(kPetAuraSource));
    return aura != loans_.end() && std::ranges::any_of(aura->second.misc, [](const auto& entry) {
               // The size counts and not the sign, so a penalty is reported too, while a tiny
               // remainder of float arithmetic is not.
               return std::abs(entry.second) > kNegligible;
           });
}

}  // namespace vask
