/*
 * Builds the hero's battle stats in stages: saved points with material bonuses, the preset's
 * equipment, the set bonus, then accessories together with temporary effects. Each stage works on
 * what the one before left in the `BattleStatus`, so their order shapes the result. The first
 * stage overwrites the stats and `mov`, so composing anew on the same object does not pile up.
 */
#include "model/hero/HeroStats.h"

#include <algorithm>

#include "base/math/Random.h"
#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/combat/BattleStatus.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr float kSetBonus = 1.1f;
constexpr float kReductionPerPiece = 0.0009f;
constexpr int kMostScratchDamage = 9;

void StartFromPoints(BattleStatus& bs) {
    // Fifty pieces make the factor 1.5. It scales the bonus materials only, not the hero's own
    // points.
    const float factor = static_cast<float>(count(Material::StatBonusFactor)) / 100 + 1;
    for (size_t i = 0; i < kStatusCount; ++i) {
        const int64_t bonus = ToInt32(factor * static_cast<float>(count(StatBonusMaterial(i))));
        bs.currentStatus[i] = CurrentHero().statusPointList[i] + bonus;
    }
    bs.mov = BattleStatus::KISO_MOVE;
}

void AddEquipment(BattleStatus& bs) {
    for (const int number : CurrentPreset().setSoubiList) {
        const SoubiData* soubi = ResourcesMaster::Get().soubiTable.Find(number);
        if (!soubi) continue;
        const SoubiStatusList adds = soubi->GetStatusList(soubi->SaveNumber);
        for (size_t i = 0; i < kStatusCount; ++i) bs.currentStatus[i] += adds[i];
        // The list holds one entry beyond the stats, and that is the movement.
        bs.mov = ToInt32(int64_t{bs.mov} + adds[kStatusCount]);
    }
}

void ApplySetBonus(BattleStatus& bs) {
    for (int64_t& stat : bs.currentStatus) {
        // Stats of zero or less stay as they are.
        if (stat >= 1) stat = ToInt64(static_cast<float>(stat) * kSetBonus);
    }
}

void ApplyModifiers(BattleStatus& bs, std::span<const int> accessories, const TempStats& temp) {
    using Registry = AccessoryEffectRegistry;
    const Registry::LevelOf level = Registry::GetAccessoryLevelFromSave;
    const auto flat = Registry::BuildFlatAddsArrayWithLevels(accessories, level);
    const auto mods = Registry::SumStatModsWithLevels(accessories, level);
    for (size_t i = 0; i < kStatusCount; ++i) {
        int64_t& stat = bs.currentStatus[i];
        stat = SaturatingAdd(SaturatingAdd(stat, flat[i]), temp.flat[i]);
        // Accessory and temporary coefficients add up within a stage, while the two stages
        // multiply. A stat of 100 with flat adds of 20 and 30, `mult` 0.5 and `final` 0.2 goes
        // 150, 225, 270.
        stat = ScaleStat(stat, mods.sumMult[i] + temp.mult[i]);
        stat = ScaleStat(stat, mods.sumFinal[i] + temp.final[i]);
    }
    // However large the penalties, the hero keeps a movement of at least 1.
    bs.mov = std::max(1, ToInt32(bs.mov + temp.movFlat + Registry::SumFlatMovWithLevels(accessories, level)));
}

}  // namespace

void ComposeHeroStats(BattleStatus& bs, std::span<const int> accessories, const TempStats& temp) {
    StartFromPoints(bs);
    AddEquipment(bs);
    if (CurrentPreset().IsSetKouka()) ApplySetBonus(bs);
    ApplyModifiers(bs, accessories, temp);
}

int64_t ScaleStat(int64_t stat, float coefficient) {
    // The coefficient is a change, so 0 keeps the stat and -1 or less brings a positive one to 0
    // through the clamp below.
    const double scaled = RoundHalfEven((static_cast<double>(coefficient) + 1) * static_cast<double>(stat));
    return ToInt64(static_cast<float>(std::clamp(scaled, 0.0, 0x1p63)));
}

int64_t ReduceHeroDamage(int64_t damage) {
    // A hundred pieces take off 9 percent; from 1,112 on the share is negative.
    const float share = 1 - kReductionPerPiece * static_cast<float>(count(Material::DamageReduction));
    const int64_t reduced = ToInt64(share * static_cast<float>(damage));
    // Damage that comes out at zero or below is replaced by a random 1 to 9.
    return reduced > 0 ? reduced : GameRandom::Get().Range(1, kMostScratchDamage + 1);
}

}  // namespace vask
