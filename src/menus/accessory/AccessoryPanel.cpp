/*
 * Lists the owned accessories and keeps the rows in step with the favourite filter, which is held
 * in the save slot. MakeRows creates and fills the rows, and PanelUpdate then decides which of
 * them are visible, so a changed mark or filter needs no new rows.
 */
#include "menus/accessory/AccessoryPanel.h"

#include "field/hero/AccessorySlotManager.h"
#include "field/hero/Hero.h"
#include "menus/accessory/AccessoryContent.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

void AccessoryPanel::PanelUpdate() {
    favoriteIcon->SetActive(CurrentSlot().isAcceFavoriteMode);
    // The cast is unchecked and relies on MakeRows, which adds nothing but AccessoryContent rows.
    for (const Ref<SlotChoiceRow>& row : contentList) static_cast<AccessoryContent&>(*row).ShowContent();
    SlotChoicePanel::PanelUpdate();
}

void AccessoryPanel::Choose(int saveNumber) {
    SlotChoicePanel::Choose(saveNumber);
    Hero::Instance->accessorySlotManager->NotifyExternalChange();
}

void AccessoryPanel::ChangeFavorite() {
    CurrentSlot().isAcceFavoriteMode = !CurrentSlot().isAcceFavoriteMode;
    PanelUpdate();
    SetNormalizedPos();
}

std::span<int> AccessoryPanel::slots() const {
    return CurrentPreset().setAcceList;
}

void AccessoryPanel::MakeRows() {
    const AccessoryTable& table = ResourcesMaster::Get().accessoryTable;
    for (int number = 0; number < table.Count(); ++number) {
        // Skipped numbers leave gaps, so a row's place in the list is not its save number.
        if (table.All[number].Release <= 0 || CurrentSlot().GetAccessoryData(number).level <= 0) continue;
        const Ref<AccessoryContent> row = Instantiate(accessoryContentPrefab, *contentParent);
        if (!row) continue;
        row->ContentInit(number);
        contentList.emplace_back(row.get());
    }
}

}  // namespace vask
