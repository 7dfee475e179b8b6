/*
 * Fills one list row from the accessory's table entry and its save record, which share one index.
 * ContentInit stores that index and the other two methods look the record up by it again, so
 * ContentInit has to run first. A press on the favourite button flips the saved mark, then has the
 * whole panel refresh, as the filter may now leave this row out.
 */
#include "menus/accessory/AccessoryContent.h"

#include "menus/accessory/AccessoryExpPresenter.h"
#include "menus/accessory/AccessoryPanel.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/save/Current.h"

namespace vask {

void AccessoryContent::ContentInit(int saveNum) {
    saveNumber = saveNum;
    const AccessoryData& data = ResourcesMaster::Get().accessoryTable.All[saveNum];
    AccessorySaveData& record = CurrentSlot().GetAccessoryData(saveNum);
    object().name = data.ImagePass;
    accessoryImage->SetSprite(data.AccessorySprite());
    nameText->SetText(data.accessoryName());
    disc->SetText(AccessoryEffectRegistry::BuildDisplayTextFromParams(data.Params, record.level));
    AccessoryExpPresenter::UpdateExpUI(expSlider, levelText, levelRemainText, data, record);
}

void AccessoryContent::ShowContent() {
    const bool isFavourite = CurrentSlot().GetAccessoryData(saveNumber).isFab;
    fav_On->SetActive(isFavourite);
    // With the filter off the row shows whatever its mark; with it on, only a marked row does.
    object().SetActive(isFavourite || !CurrentSlot().isAcceFavoriteMode);
}

void AccessoryContent::PressFavorite() {
    bool& isFavourite = CurrentSlot().GetAccessoryData(saveNumber).isFab;
    isFavourite = !isFavourite;
    object().GetInParents<AccessoryPanel>()->PanelUpdate();
}

}  // namespace vask
