/*
 * Draws one row of the item list and starts the use of its item or the choice of its shortcut. The
 * amount and shortcut parts are separate methods, so that an open list can refresh them alone.
 */
#include "menus/items/UseItemContent.h"

#include <algorithm>

#include "menus/items/UseItemConfirmPanel.h"
#include "menus/items/UseItemPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {
namespace {

// A grey of 155 out of 255 at an opacity of 150 out of 255.
constexpr Color kNotInShortCut{0.60784316f, 0.60784316f, 0.60784316f, 0.5882353f};

}  // namespace

void UseItemContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    object().name = "useItem" + std::to_string(saveNum);
    const UseItemData& item = ResourcesMaster::Get().useItemTable.All.at(saveNum);
    itemImage->SetSprite(item.ItemSprite());
    nameText->SetText(item.itemName());
    disc->SetText(item.itemDisc());
    CheckButtonEnable();
    CheckShortCutButtonIcon();
}

void UseItemContent::CheckButtonEnable() {
    const int held = CurrentSlot().useItemDataList[saveNumber].haveAmount;
    // When the last one is used, the row stays in the open list with its button disabled.
    useButton->SetInteractable(held > 0);
    noHaveImage->SetActive(held <= 0);
    amountText->SetText(held >= ResourcesMaster::USE_ITEM_MAX_AMOUNT ? "MAX" : "x " + std::to_string(held));
}

void UseItemContent::CheckShortCutButtonIcon() {
    shortCutIcon->color = std::ranges::count(CurrentSlot().shortCutList, saveNumber) > 0 ? kWhite : kNotInShortCut;
}

void UseItemContent::UseButton() {
    // An item marked 1 goes through the confirmation panel, which ends in the same ItemEffect call
    // as the direct way.
    if (ResourcesMaster::Get().useItemTable.All.at(saveNumber).Kakunin == 1) {
        Hub().useItemConfirmPanel->PanelInit(saveNumber);
    } else {
        Hub().useItemPanel->ItemEffect(saveNumber);
    }
}

void UseItemContent::OpenShortCutPanel() {
    Hub().useItemPanel->ShortCutSelectPanel->PanelInit(saveNumber);
}

}  // namespace vask
