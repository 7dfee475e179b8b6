/*
 * Sells a daily choice of materials for arena coins. PanelInit picks the stock once and saves it
 * in the slot; MakeRows builds the rows from that saved list, and Settle hands over the basket and
 * takes the coins.
 */
#include "arena/shop/ArenaShop.h"

#include <algorithm>

#include "base/math/Random.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kDailyStock = 100;

/// A saved stock may name a material that has since been withdrawn.
bool IsForSale(int number) {
    const SozaiData* material = ResourcesMaster::Get().sozaiTable.Find(number);
    return material && material->Release != 0 && material->ArenaCoinValue > 0;
}

}  // namespace

void ArenaShop::PanelInit() {
    SaveSlot& slot = CurrentSlot();
    // The mark and the list are saved together, so reopening the shop shows the same wares instead
    // of a new draw.
    if (!slot.isTodayArenaShopSelected) {
        slot.isTodayArenaShopSelected = true;
        slot.todayArenaShopList = GetRandomElements(kDailyStock);
        SaveData::Save();
    }
    bairituButton->BairituInit();
    BasketShop::PanelInit();
}

std::vector<int> ArenaShop::GetRandomElements(int count) {
    std::vector<int> stock = ResourcesMaster::Get().sozaiTable.GetArenaShopSozai();
    // Shuffling before the cut makes the choice random, and sorting afterwards puts it back in
    // number order. Of 250 wares 100 remain; 60 would all stay.
    GameRandom::Get().Shuffle(stock);
    if (std::ssize(stock) > count) stock.resize(count);
    std::ranges::sort(stock);
    return stock;
}

int64_t ArenaShop::Funds() const {
    return CurrentSlot().arenaCoin();
}

std::vector<Ref<BasketRow>> ArenaShop::MakeRows() {
    std::vector<Ref<BasketRow>> rows;
    for (const int number : CurrentSlot().todayArenaShopList) {
        // The saved list itself is left as it is; a withdrawn ware just gets no row.
        if (!IsForSale(number)) continue;
        if (const Ref<ArenaShopContent> row = Instantiate(arenaShopContentPrefab, *contentParent)) {
            row->ContentInit(number);
            rows.push_back(&*row);
        }
    }
    return rows;
}

void ArenaShop::Settle() {
    for (const Basket::Line& bought : basket.Purchases()) CurrentSozai(Material{bought.ware}).AddAmount(bought.amount);
    CurrentSlot().DecArenaCoin(basket.total());
}

}  // namespace vask
