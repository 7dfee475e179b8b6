/*
 * Prices crystal goods and carries out their sale. Each purchase works out whether there is room,
 * lets `Pay` check and charge, and hands over the goods only when that returns `Bought`. Limits
 * and holdings belong to the slot in play, while crystals and owned skins belong to the whole
 * save.
 */
#include "model/shop/CrystalShopRules.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kLifetimePurchases = 30;
constexpr int kKeyItemCategory = 2;
constexpr float kBoosterPriceRate = 0.1f;  // Its listed price is that of ten.

// Both checks come before the charge, so a refusal costs nothing. When crystals and room are both
// lacking, the answer is `TooFewCrystals`.
CrystalSale Pay(int64_t price, bool hasRoom) {
    SaveData& save = SaveData::Instance();
    if (save.GetTotalCrystalAmount() < price) return CrystalSale::TooFewCrystals;
    if (!hasRoom) return CrystalSale::NoRoom;
    save.UseCrystal(ToInt32(price));
    return CrystalSale::Bought;
}

}  // namespace

int LifetimePurchasesLeft(int itemNum) {
    // After 28 purchases 2 are left; a count beyond 30 still gives 0.
    return std::max(0, kLifetimePurchases - CurrentSlot().useItemDataList[itemNum].buyAmount);
}

int CrystalPrice(const SozaiData& material, int valueRate) {
    if (material.SaveNumber == static_cast<int>(Material::UpgradeBooster)) {
        // At a listed price of 500, 3 lots cost 150, where another material would cost 1500.
        return ToInt32(kBoosterPriceRate * static_cast<float>(valueRate) * static_cast<float>(material.KakinValue));
    }
    return ToInt32(int64_t{valueRate} * material.KakinValue);
}

int CrystalLotPieces(int amount, int valueRate) {
    return ToInt32(int64_t{amount} * valueRate);
}

bool IsOfferedForCrystals(const SozaiData& material) {
    // Goes by ever having had it, so a key item that was since used up is not offered again.
    return material.Category != kKeyItemCategory || !CurrentSlot().sozaiDataList[material.SaveNumber].isFirstGot;
}

CrystalSale BuyItemForCrystals(const UseItemData& item) {
    SaveSlot& slot = CurrentSlot();
    if (slot.kakinItemBoughtLimit <= 0) return CrystalSale::NoneLeftToday;
    const CrystalSale sale = BuyItemBundle(item.SaveNumber, 1, ToInt32(item.KakinValue));
    if (sale == CrystalSale::Bought) {
        // Both counters move only after a completed sale, so a refused one uses up no daily
        // purchase.
        ++slot.useItemDataList[item.SaveNumber].buyAmount;
        --slot.kakinItemBoughtLimit;
    }
    return sale;
}

CrystalSale BuyItemBundle(int itemNum, int amount, int price) {
    UseItemSaveData& item = CurrentSlot().useItemDataList[itemNum];
    // The whole bundle must fit, because `AddAmount` would silently drop the surplus after it was
    // paid for.
    const CrystalSale sale = Pay(price, amount <= ResourcesMaster::USE_ITEM_MAX_AMOUNT - item.haveAmount);
    if (sale == CrystalSale::Bought) item.AddAmount(amount);
    return sale;
}

CrystalSale BuyMaterialForCrystals(int sozaiNum, int amount, int price) {
    SozaiSaveData& material = CurrentSlot().sozaiDataList[sozaiNum];
    const CrystalSale sale = Pay(price, amount <= ResourcesMaster::GetSozaiMaxAmount(sozaiNum) - material.haveAmount);
    if (sale == CrystalSale::Bought) material.AddAmount(amount);
    return sale;
}

CrystalSale BuySkinForCrystals(int skinNum, int price) {
    // A skin takes up no room, so only the crystals can refuse it.
    const CrystalSale sale = Pay(price, true);
    if (sale == CrystalSale::Bought) {
        SaveData::Instance().skinBoughtList.at(skinNum) = true;
        CurrentSlot().currentSkinNum = skinNum;
    }
    return sale;
}

}  // namespace vask
