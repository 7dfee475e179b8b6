/*
 * Turns the regeneration of the worn accessories and of the named loans into ticks of HP and SP.
 * `RebuildAll` sums both sources, and the ticks work from that sum. HP and SP run on separate
 * timers and heal through `HeroStatusManager`, only while below their maximum.
 */
#include "field/hero/HeroEffectHub.h"

#include "engine/scene/Clock.h"
#include "engine/scene/SceneObject.h"
#include "field/hero/AccessorySlotManager.h"
#include "field/hero/HeroStatusManager.h"
#include "shell/Shell.h"

namespace vask {
namespace {

/// Runs the timer on by a frame, and calls `heal` for each tick that is due for as long as it answers true.
void RunTicks(const RegenTickSpec& spec, float& timer, auto heal) {
    // A spec that heals nothing leaves the timer alone. The loop below relies on `tickSec` being
    // above zero to run the timer down.
    if (spec.healFlat <= 0 && spec.rate <= 0) return;
    timer += DeltaTime();
    // A long frame can owe several ticks: with a tick of 0.5 s and 1.2 s on the timer, two are
    // paid and 0.2 s is carried over.
    while (timer >= spec.tickSec) {
        timer -= spec.tickSec;
        if (!heal()) return;
    }
}

void LogSpec(std::string_view name, const RegenTickSpec& spec) {
    LogInfo("[EffectHub] {}: tick={:.3f}s heal={} rate={:.2f}%", name, spec.tickSec, spec.healFlat, spec.rate * 100);
}

}  // namespace

void HeroEffectHub::RebuildAll() {
    // Starts afresh from the accessories, so that removed loans drop out and kept ones are not
    // added twice.
    regeneration_ = Regeneration::FromAccessories(AccessorySlotManager::EquippedIds());
    for (const auto& [source, loan] : loans_) regeneration_.Add(loan);
    if (debug) {
        LogSpec("HP", regeneration_.hp);
        LogSpec("SP", regeneration_.sp);
    }
}

void HeroEffectHub::AddTempRegenFlat(std::string_view key, int hpHeal, int spHeal) {
    // A new key gets a blank loan. For a known one the rate and the tick stay, so the three
    // setters can build up one loan together.
    TempRegen& loan = loans_[std::string(key)];
    loan.hpHeal = hpHeal;
    loan.spHeal = spHeal;
}

void HeroEffectHub::AddTempRegenRate(std::string_view key, float hpRate, float spRate) {
    TempRegen& loan = loans_[std::string(key)];
    loan.hpRate = hpRate;
    loan.spRate = spRate;
}

void HeroEffectHub::AddTempRegenTick(std::string_view key, float tickSec) {
    loans_[std::string(key)].tickSec = tickSec;
}

void HeroEffectHub::RemoveTemp(std::string_view key) {
    loans_.erase(std::string(key));
}

void HeroEffectHub::OnCreate() {
    hero = object().Get<HeroStatusManager>();
}

void HeroEffectHub::OnUpdate() {
    if (!hero || hero->bs.hp() <= 0 || IsFrozen()) return;
    // At full HP the timer stands still and keeps its remainder, so the first tick after a wound
    // can come sooner than a whole interval.
    if (!hero->GetMaxHPBool()) RegenerateHp();
    if (hero->bs.sp() < hero->bs.maxSP) RegenerateSp();
}

void HeroEffectHub::RegenerateHp() {
    RunTicks(regeneration_.hp, _hpTimer, [this] {
        const int64_t amount = regeneration_.HpPerTick(hero->bs.maxHP);
        if (amount <= 0) return false;
        hero->AddHp(amount);
        if (debug) LogInfo("[EffectHub] +{} HP", amount);
        // Stops once HP is full, which keeps the remaining time for later.
        return !hero->GetMaxHPBool();
    });
}

void HeroEffectHub::RegenerateSp() {
    RunTicks(regeneration_.sp, _spTimer, [this] {
        const int amount = regeneration_.SpPerTick(hero->bs.maxSP);
        if (amount <= 0) return false;
        hero->AddSp(amount);
        if (debug) LogInfo("[EffectHub] +{} SP", amount);
        return hero->bs.sp() < hero->bs.maxSP;
    });
}

}  // namespace vask
