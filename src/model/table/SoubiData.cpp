/*
 * Works out what a piece of equipment adds to the stats at its upgrade levels, and what further
 * upgrades cost. The two lookups by saveNum take the levels from the current slot and leave the
 * arithmetic to GetStatusListAt.
 */
#include "model/table/SoubiData.h"

#include <algorithm>
#include <span>

#include "base/math/Saturate.h"
#include "model/StatusType.h"
#include "model/save/Current.h"

namespace vask {

namespace {

constexpr float kGainPerUpgrade = 0.1f;
constexpr int64_t kUpgradesPerGoldLevel = 250;
constexpr int64_t kFlatBonusPerGoldLevel = 10'000;

}  // namespace

SoubiStatusList SoubiData::GetStatusList(int saveNum) const {
    const SoubiSaveData& saved = CurrentSlot().soubiDataList[saveNum];
    return GetStatusListAt(saved.plusAmount, saved.goldLevel);
}

SoubiStatusList SoubiData::GetStatusListPlusOne(int saveNum) const {
    return GetStatusListAt(int64_t{CurrentSlot().soubiDataList[saveNum].plusAmount} + 1, 0);
}

SoubiStatusList SoubiData::GetStatusListAt(int64_t plusAmount, int goldLevel) const {
    SoubiStatusList bonuses = {AddVit, AddSpd, AddAtk, AddInt, AddDef, AddMagicDef, AddLuck, AddMov};
    // A bonus of 20 at plus 5 and gold level 1 has 5 + 250 = 255 upgrades, a gain of 25.5, and
    // becomes 20 + 510 + 10,000 = 10,530.
    const int64_t upgrades = SaturatingAdd(plusAmount, kUpgradesPerGoldLevel * goldLevel);
    if (upgrades <= 0) return bonuses;

    const float gain = static_cast<float>(upgrades) * kGainPerUpgrade;
    for (int& bonus : std::span(bonuses).first(kStatusCount)) {
        // A stat that the piece lacks or lowers stays as it is, without even the flat gold bonus.
        if (bonus <= 0) continue;
        const int64_t upgraded = SaturatingAdd(bonus, ToInt64(gain * static_cast<float>(bonus)));
        bonus = ToInt32(SaturatingAdd(upgraded, kFlatBonusPerGoldLevel * goldLevel));
    }
    return bonuses;
}

int64_t SoubiData::GetGoldKyokaCost(int nowGoldLevel) const {
    // An ALL below 1 counts as 1. With ALL 3 at gold level 150 the cost is 30,000,000 +
    // 10,000,000,000.
    const int64_t price = std::max(ALL, 1) * int64_t{10'000'000};
    if (nowGoldLevel >= 200) return price + 50'000'000'000;
    if (nowGoldLevel >= 100) return price + 10'000'000'000;
    return price;
}

std::array<KyokaSozai, 5> SoubiData::GetKyokaSozaiList() const {
    return {{{Sozai0, SozaiAmount0},
             {Sozai1, SozaiAmount1},
             {Sozai2, SozaiAmount2},
             {Sozai3, SozaiAmount3},
             {Sozai4, SozaiAmount4}}};
}

void SoubiData::UseKyokaSozai() const {
    for (const auto [number, amount] : GetKyokaSozaiList()) {
        // Unused places hold the number -1, which must not become an index.
        if (number >= 0 && amount >= 0) CurrentSlot().sozaiDataList[number].DecAmount(amount);
    }
}

}  // namespace vask
