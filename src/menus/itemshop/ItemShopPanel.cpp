#include "menus/itemshop/ItemShopPanel.h"

#include "base/text/NumberFormat.h"
#include "hud/HeaderPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void ItemShopPanel::PanelInit() {
    Open();
    PanelUpdate();
    scrollRect->ScrollToTop();
}

void ItemShopPanel::PanelUpdate() {
    DestroyChildren(*contentParent);
    contentList.clear();
    basket = Basket(CurrentSlot().gold());
    for (const UseItemData& item : ResourcesMaster::Get().useItemTable.All) {
        if (item.Release == 0 || item.Rank > CurrentHero().storyRank) continue;
        if (const Ref<ItemShopContent> row = Instantiate(itemShopContentPrefab, *contentParent)) {
            row->ContentInit(item.SaveNumber);
            contentList.push_back(row);
        }
    }
    CheckBuyEnableButtons();
}

void ItemShopPanel::CheckBuyEnableButtons() {
    buyButton->SetInteractable(basket.total() != 0);
    totalValueText->SetText(FormatNumber(basket.total(), "N0"));
    nokoriAmountText->SetText(FormatNumber(CalcNowNokoriGold(), "N0"));
    for (const Ref<ItemShopContent>& row : contentList) row->ButtonCheck();
}

void ItemShopPanel::BuyButton() {
    SaveSlot& slot = CurrentSlot();
    for (const Basket::Line& bought : basket.Purchases()) slot.useItemDataList[bought.ware].AddAmount(bought.amount);
    slot.DecGold(basket.total());
    Play(SystemSound::Purchase);
    PanelUpdate();
}

void ItemShopPanel::SelfClose() {
    Panel::SelfClose();
    Header().shortCutPanel->PanelInit();
}

}  // namespace vask
