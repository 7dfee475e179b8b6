/*
 * Fills a gold shop row from the item table, and gives the shared basket row the item's number,
 * price, amount held and upper limit through Offer.
 */
#include "menus/itemshop/ItemShopContent.h"

#include "engine/scene/SceneObject.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void ItemShopContent::ContentInit(int saveNum) {
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(saveNum);
    Offer(saveNum, item.Value, CurrentSlot().useItemDataList[saveNum].haveAmount, ResourcesMaster::USE_ITEM_MAX_AMOUNT);
    object().name = "item" + std::to_string(saveNum);
    itemImage->SetSprite(item.ItemSprite());
    itemName->SetText(item.itemName());
    disc->SetText(item.itemDisc());
}

}  // namespace vask
