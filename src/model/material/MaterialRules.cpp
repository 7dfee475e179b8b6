/*
 * Filters the material table against the slot's records, and bounds how many pieces a sale or a
 * warehouse move may take. The lists hold save numbers, which the amount functions take back to
 * find the record. Nothing here changes the save: the caller carries out the sale or the move.
 */
#include "model/material/MaterialRules.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kKeyItemCategory = 2;

std::vector<int> MaterialsWhere(auto isListed) {
    std::vector<int> numbers;
    for (const SozaiData& material : ResourcesMaster::Get().sozaiTable.All) {
        if (material.Release != 0 && isListed(material, CurrentSozai(Material{material.SaveNumber}))) {
            numbers.push_back(material.SaveNumber);
        }
    }
    return numbers;
}

int AtMost(int available, int64_t limit) {
    // A negative limit, as when a store already holds more than its cap, gives 0 and not a move
    // the other way.
    return std::max(std::min(available, ToInt32(limit)), 0);
}

}  // namespace

bool IsKeyItem(const SozaiData& material) {
    return material.Category == kKeyItemCategory;
}

std::vector<int> ObtainedMaterials(int category) {
    return MaterialsWhere([category](const SozaiData& material, const SozaiSaveData& record) {
        // Narrower than the shared filter, which also lets a negative `Release` through to the
        // other two lists.
        return material.Release > 0 && material.Category == category && record.isFirstGot;
    });
}

std::vector<int> SellableMaterials() {
    return MaterialsWhere([](const SozaiData& material, const SozaiSaveData& record) {
        return !IsKeyItem(material) && record.haveAmount > 0 && !record.isRock;
    });
}

std::vector<int> StorableMaterials() {
    return MaterialsWhere([](const SozaiData& material, const SozaiSaveData& record) {
        // Asks whether the material was ever obtained, not whether any is held, so one whose
        // pieces all lie in the warehouse stays listed.
        return !IsKeyItem(material) && record.isFirstGot;
    });
}

int64_t MaterialSellPrice(const SozaiData& material) {
    return int64_t{material.SellValue} * (hasObtained(Material::DoubleSellPrices) ? 2 : 1);
}

int MostToSell(int held, int64_t price, int64_t gold) {
    // The check on the price also keeps a free material from dividing by zero. With room for 100
    // gold and a price of 30, at most 3 pieces go.
    return price > 0 ? AtMost(held, SaturatingSub(ResourcesMaster::GetMaxGold(), gold) / price) : 0;
}

bool SalePassesGoldCap(int64_t gold, int64_t saleValue) {
    // A sale worth nothing loses nothing, even when the gold already stands above the cap.
    return saleValue != 0 && SaturatingAdd(gold, saleValue) > ResourcesMaster::GetMaxGold();
}

int AmountToStore(int number, int64_t step) {
    const SozaiSaveData& record = CurrentSozai(Material{number});
    const int64_t room = int64_t{ResourcesMaster::SOUKO_MAX_AMOUNT} - record.soukoAmount;
    // With 50 held, a step of 100 and room for 20, 20 pieces move.
    return AtMost(record.haveAmount, std::min(step, room));
}

int AmountToTakeBack(int number, int64_t step) {
    const SozaiSaveData& record = CurrentSozai(Material{number});
    // The limit on held pieces depends on the material, while the warehouse has one limit for all.
    const int64_t room = int64_t{ResourcesMaster::GetSozaiMaxAmount(number)} - record.haveAmount;
    return AtMost(record.soukoAmount, std::min(step, room));
}

}  // namespace vask
