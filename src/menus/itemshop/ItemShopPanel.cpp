/*
 * Supplies the basket shop with what is particular to gold: the purse, the rows on sale and the
 * settling of a purchase.
 */
#include "menus/itemshop/ItemShopPanel.h"

#include "hud/HeaderPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

int64_t ItemShopPanel::Funds() const {
    return CurrentSlot().gold();
}

std::vector<Ref<BasketRow>> ItemShopPanel::MakeRows() {
    std::vector<Ref<BasketRow>> rows;
    for (const UseItemData& item : ResourcesMaster::Get().useItemTable.All) {
        // An item of exactly the hero's story rank is on sale: at rank 3, items of rank 3 show and
        // those of rank 4 do not.
        if (item.Release == 0 || item.Rank > CurrentHero().storyRank) continue;
        if (const Ref<ItemShopContent> row = Instantiate(itemShopContentPrefab, *contentParent)) {
            row->ContentInit(item.SaveNumber);
            rows.push_back(&*row);
        }
    }
    return rows;
}

void ItemShopPanel::Settle() {
    SaveSlot& slot = CurrentSlot();
    // The ware is the number each row was offered under, and so indexes the save's items.
    for (const Basket::Line& bought : basket.Purchases()) slot.useItemDataList[bought.ware].AddAmount(bought.amount);
    slot.DecGold(basket.total());
}

void ItemShopPanel::SelfClose() {
    Panel::SelfClose();
    Header().shortCutPanel->PanelInit();
}

}  // namespace vask
