/*
 * Decides how a piece of equipment can be improved next, and carries the improvement out. Table
 * data and saved state are looked up by the same number, afresh on each use, so an answer reflects
 * the slot as it is at that moment. Material upgrades are offered until the piece reaches its
 * maximum, and gold levels may follow.
 */
#include "model/equipment/UpgradeRules.h"

#include <algorithm>

#include "base/math/Random.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kLevelForGoldUpgrades = 1'100;
constexpr int64_t kCertain = 100;
constexpr int64_t kLowestRate = 1;
constexpr int64_t kRatePerBooster = 10;

const SoubiData& Record(int soubiNum) {
    return ResourcesMaster::Get().soubiTable.All.at(soubiNum);
}

SoubiSaveData& Saved(int soubiNum) {
    return CurrentSlot().soubiDataList.at(soubiNum);
}

int64_t GoldLevelCost(int soubiNum) {
    return Record(soubiNum).GetGoldKyokaCost(Saved(soubiNum).goldLevel);
}

}  // namespace

std::vector<int> SoubiOfKind(int kind) {
    std::vector<int> numbers;
    for (int number = 0; number < ResourcesMaster::Get().soubiTable.Count(); ++number) {
        if (Record(number).Release > 0 && Record(number).Syurui == kind) numbers.push_back(number);
    }
    // Stability keeps pieces with equal `Sort` in table order.
    std::ranges::stable_sort(numbers, {}, [](int number) { return Record(number).Sort; });
    return numbers;
}

UpgradeOffer OfferedUpgrade(int soubiNum) {
    const SoubiData& record = Record(soubiNum);
    const SoubiSaveData& saved = Saved(soubiNum);
    if (record.Value == 0 || record.IsKyoka == 0) return UpgradeOffer::None;
    if (!saved.IsMax()) return UpgradeOffer::Materials;
    // Reaching its own maximum is not enough: a piece that tops out below 1,100 is never offered
    // gold levels.
    const bool takesGold = saved.plusAmount >= kLevelForGoldUpgrades && !saved.IsGoldKyokaMax();
    return takesGold ? UpgradeOffer::Gold : UpgradeOffer::None;
}

float UpgradeSuccessRate(int soubiNum, int boosters) {
    if (Record(soubiNum).IsFreeLevelUpSoubi()) return kCertain;
    // The floor applies before the boosters. At +30 two boosters make 70 + 20 = 90 percent; at
    // +250 five make 1 + 50 = 51.
    const int64_t unaided = std::max(kCertain - Saved(soubiNum).plusAmount, kLowestRate);
    return static_cast<float>(std::clamp(unaided + kRatePerBooster * boosters, kLowestRate, kCertain));
}

bool HasUpgradeMaterials(int soubiNum) {
    return std::ranges::all_of(Record(soubiNum).GetKyokaSozaiList(), [](KyokaSozai need) {
        // A negative number asks for nothing, and must be tested before it could serve as an
        // index.
        return need.number < 0 || CurrentSlot().sozaiDataList[need.number].haveAmount >= need.amount;
    });
}

bool TryUpgrade(int soubiNum, int boosters) {
    // Payment comes before the roll, so a failed try costs as much as a successful one.
    Record(soubiNum).UseKyokaSozai();
    CurrentSozai(Material::UpgradeBooster).DecAmount(boosters);

    Kiroku& records = CurrentSlot().kiroku;
    // The roll must exceed the rate to fail, which a roll up to 100 cannot do at a rate of 100.
    if (GameRandom::Get().Range(0.f, static_cast<float>(kCertain)) > UpgradeSuccessRate(soubiNum, boosters)) {
        ++records.soubiKyokaMissCount;
        return false;
    }
    ++records.soubiKyokaCount;
    int& level = Saved(soubiNum).plusAmount;
    level = std::min(level + 1, ResourcesMaster::GetSoubiPlusMaxAmount());
    return true;
}

bool CanBuyGoldLevel(int soubiNum) {
    return OfferedUpgrade(soubiNum) == UpgradeOffer::Gold && CurrentSlot().gold() >= GoldLevelCost(soubiNum);
}

bool BuyGoldLevel(int soubiNum) {
    if (!CanBuyGoldLevel(soubiNum)) return false;
    // The price depends on the present gold level, so it is paid before the level rises; the other
    // order would charge for the following level.
    CurrentSlot().DecGold(GoldLevelCost(soubiNum));
    ++Saved(soubiNum).goldLevel;
    return true;
}

}  // namespace vask
