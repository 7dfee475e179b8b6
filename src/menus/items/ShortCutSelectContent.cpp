/*
 * Draws one tile of the shortcut chooser and handles its press. The tile remembers only its slot
 * and looks the item up anew at each drawing.
 */
#include "menus/items/ShortCutSelectContent.h"

#include "base/text/NumberFormat.h"
#include "menus/items/ShortCutSelectPanel.h"
#include "model/ResourcesMaster.h"
#include "model/item/ItemRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

namespace vask {

void ShortCutSelectContent::ContentInit(int slot) {
    slotNum = slot;
    // kBeingPlaced is -1 and no index into the list, so that tile takes its item from the chooser
    // instead.
    const int number = slot == kBeingPlaced ? chooser().currentItemNum : CurrentSlot().shortCutList.at(slot);
    const UseItemData* item = ResourcesMaster::Get().useItemTable.Find(number);
    itemImage->SetSprite(item ? item->ItemSprite() : SpriteDB::Instance->emptyImage);
    amountText->SetText(item ? "x " + FormatNumber(CurrentSlot().useItemDataList[number].haveAmount, "N0") : "");
}

void ShortCutSelectContent::SetButton() {
    Play(SystemSound::Step);
    ToggleShortCut(CurrentSlot().shortCutList, slotNum, chooser().currentItemNum);
    // The toggle works on the whole list, so all slots are redrawn.
    chooser().ContentsUpdate();
}

ShortCutSelectPanel& ShortCutSelectContent::chooser() const {
    return *object().GetInParents<ShortCutSelectPanel>();
}

}  // namespace vask
