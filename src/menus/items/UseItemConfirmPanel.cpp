/*
 * Shows one item with the amount held and passes a confirmed use on to UseItemPanel::ItemEffect,
 * which decides whether it is spent.
 */
#include "menus/items/UseItemConfirmPanel.h"

#include "base/text/NumberFormat.h"
#include "menus/items/UseItemPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void UseItemConfirmPanel::PanelInit(int itemNum) {
    Open();
    currentItemNum = itemNum;
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(itemNum);
    itemImage->SetSprite(item.ItemSprite());
    itemName->SetText(item.itemName());
    itemDisc->SetText(item.itemDisc());
    amountText->SetText("x " + FormatNumber(CurrentSlot().useItemDataList[itemNum].haveAmount, "N0"));
}

void UseItemConfirmPanel::UseButton() {
    // The panel closes afterwards whatever the outcome, even if the item was refused and kept.
    Hub().useItemPanel->ItemEffect(currentItemNum);
    SelfClose();
}

}  // namespace vask
