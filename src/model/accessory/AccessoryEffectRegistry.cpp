/*
 * Keeps the level 1 effects of released accessories in one shared map, keyed by save number, and
 * adds them up for a list of worn ones. The sums all run through ForEachAccessory, which fills the
 * map on first use, looks up each number and passes the effects and the level to a callback. The
 * callback scales a value to its own accessory's level before adding it, because the levels in one
 * list may differ.
 */
#include "model/accessory/AccessoryEffectRegistry.h"

#include <map>

#include "base/Global.h"
#include "base/Log.h"
#include "model/accessory/EffectScaling.h"
#include "model/save/SaveData.h"
#include "model/table/AccessoryData.h"

namespace vask {

using namespace effect_scaling;

namespace {

using Ids = AccessoryEffectRegistry::Ids;
using LevelOf = AccessoryEffectRegistry::LevelOf;
using RegenTickSpec = AccessoryEffectRegistry::RegenTickSpec;

// Set by BuildFrom and cleared by Rebuild. A separate flag is needed because an empty map is also
// a valid result, and testing for that would reload the table on every sum.
Global<bool> built{false};
Global<std::map<int, AccessoryEffects>> effectsById;

/// Calls `visit(effects, level)` for each listed accessory that has effects.
void ForEachAccessory(Ids ids, const LevelOf& getLevel, auto visit) {
    AccessoryEffectRegistry::EnsureBuilt();
    for (const int id : ids) {
        // `getLevel` is asked only about accessories found in the map.
        if (const auto found = effectsById->find(id); found != effectsById->end()) visit(found->second, getLevel(id));
    }
}

// Heals and rates add up, but of the ticks the shortest after scaling wins. A tick of 2 at level 1
// and one of 1 at level 11 give 0.9, since the second shrinks by a tenth.
RegenTickSpec SumRegen(Ids ids, MiscEffect healKey, MiscEffect rateKey, MiscEffect tickKey, float defaultTick,
                       const LevelOf& getLevel) {
    float heal = 0;
    float rate = 0;
    std::optional<float> shortestTick;
    ForEachAccessory(ids, getLevel, [&](const AccessoryEffects& effects, int level) {
        heal += ScaleHeal(effects.misc.Get(healKey), level);
        rate += ScaleRate(effects.misc.Get(rateKey), level);
        // An absent key reads as 0. Without this test ScaleTick would raise that 0 to the minimum
        // tick, which would then beat every real one.
        if (const float tick = effects.misc.Get(tickKey); tick > 0) {
            const float scaled = ScaleTick(tick, level);
            // The first tick is compared with itself, so `defaultTick` never competes with a real
            // one.
            shortestTick = std::min(scaled, shortestTick.value_or(scaled));
        }
    });
    // Negative totals become 0. The default tick is not scaled by level, yet it obeys the same
    // minimum.
    return {std::max(0.0f, heal), std::max(0.0f, rate), std::max(kMinTickSeconds, shortestTick.value_or(defaultTick))};
}

}  // namespace

void AccessoryEffectRegistry::BuildFrom(const AccessoryTable& table) {
    // Entries of an earlier build must go first, or accessories that have since lost their effects
    // would keep them.
    effectsById->clear();
    for (const AccessoryData& accessory : table.All) {
        if (accessory.Release != 1) continue;
        const std::string context =
            fmt::format("SaveNumber={}, Name=\"{}\"", accessory.SaveNumber, accessory.accessoryName());
        AccessoryEffects effects = ParseParams(accessory.Params, context);
        // Accessories without effects are left out, which the lookup treats as adding nothing.
        // Among rows that share a number, the last one with effects stays.
        if (!effects.empty()) (*effectsById)[accessory.SaveNumber] = std::move(effects);
    }
    // Also holds after a direct call with a table of the caller's, so a later EnsureBuilt does not
    // replace that content.
    built = true;
}

void AccessoryEffectRegistry::EnsureBuilt() {
    if (built) return;
    AccessoryTable table;
    // A failed load is only logged. The build goes on with what the table holds and counts as
    // done, so the next attempt comes with Rebuild.
    if (const Status loaded = table.Load(); !loaded) LogError("Accessory effects: {}", loaded.error().message);
    BuildFrom(table);
}

void AccessoryEffectRegistry::Rebuild() {
    built = false;
    EnsureBuilt();
}

int AccessoryEffectRegistry::GetAccessoryLevelFromSave(int saveNumber) {
    const auto& records = SaveData::GetNowSaveSlot().accessorySaveDataList;
    // The save number is the index into the records, so numbers outside the list get level 1.
    if (saveNumber < 0 || saveNumber >= std::ssize(records)) return 1;
    return std::max(1, records[static_cast<size_t>(saveNumber)].level);
}

std::array<int64_t, kStatusCount> AccessoryEffectRegistry::BuildFlatAddsArrayWithLevels(Ids ids,
                                                                                        const LevelOf& getLevel) {
    std::array<int64_t, kStatusCount> sums{};
    ForEachAccessory(ids, getLevel, [&](const AccessoryEffects& effects, int level) {
        for (const auto& [stat, add] : effects.flat) {
            int64_t& sum = sums[IndexOf(stat)];
            sum = SaturatingAdd(sum, ScaleFlat(add, level));
        }
    });
    return sums;
}

AccessoryEffectRegistry::StatMods AccessoryEffectRegistry::SumStatModsWithLevels(Ids ids, const LevelOf& getLevel) {
    StatMods mods;
    ForEachAccessory(ids, getLevel, [&](const AccessoryEffects& effects, int level) {
        for (const auto& [stat, coefficient] : effects.mult) {
            // Two accessories at -0.6 each sum to -1.2, so a caller must be ready for totals below
            // -1.
            mods.sumMult[IndexOf(stat)] += ScaleMultiplier(coefficient, level);
        }
        for (const auto& [stat, coefficient] : effects.final) {
            mods.sumFinal[IndexOf(stat)] += ScaleMultiplier(coefficient, level);
        }
    });
    return mods;
}

int32_t AccessoryEffectRegistry::SumFlatMovWithLevels(Ids ids, const LevelOf& getLevel) {
    // Summed in 64 bits and narrowed once at the end, so that partial sums do not overflow.
    int64_t sum = 0;
    ForEachAccessory(ids, getLevel,
                     [&](const AccessoryEffects& effects, int level) { sum += ScaleMov(effects.movAdd, level); });
    return ToInt32(sum);
}

float AccessoryEffectRegistry::SumMiscFloat(Ids ids, MiscEffect key) {
    return SumMiscFloatWithLevels(ids, key, GetAccessoryLevelFromSave, false);
}

float AccessoryEffectRegistry::SumMiscFloatWithLevels(Ids ids, MiscEffect key, const LevelOf& getLevel, bool isTick) {
    float sum = 0;
    ForEachAccessory(ids, getLevel, [&](const AccessoryEffects& effects, int level) {
        const float value = effects.misc.Get(key);
        // Skipping 0 matters for ticks, where an absent key would otherwise add the minimum tick.
        // Unlike in SumRegen, ticks are added here.
        if (value != 0) sum += isTick ? ScaleTick(value, level) : ScaleRate(value, level);
    });
    return sum;
}

RegenTickSpec AccessoryEffectRegistry::BuildRegenTickSpecWithLevels(Ids ids, float defaultTick,
                                                                    const LevelOf& getLevel) {
    return SumRegen(ids, MiscEffect::RegenHeal, MiscEffect::RegenRate, MiscEffect::RegenTick, defaultTick, getLevel);
}

RegenTickSpec AccessoryEffectRegistry::BuildRegenTickSpec(Ids ids, MiscEffect healKey, MiscEffect rateKey,
                                                          MiscEffect tickKey, float defaultTick) {
    // Level 1 makes every growth factor 1, so the values count as they are written.
    return SumRegen(ids, healKey, rateKey, tickKey, defaultTick, [](int) { return 1; });
}

}  // namespace vask
