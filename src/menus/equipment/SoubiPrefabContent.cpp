/*
 * Fills one row of the equipment list from the master table and the save slot, and turns its
 * presses into save changes or calls to other panels. ContentInit binds the row to a piece number,
 * and the other methods look everything up through that number, so it has to come first. Presses
 * that change the save ask the whole equipment panel to update instead of redrawing this row
 * alone.
 */
#include "menus/equipment/SoubiPrefabContent.h"

#include "menus/equipment/SoubiLevelUpPanel.h"
#include "menus/equipment/SoubiPanel.h"
#include "model/HugeExp.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/equipment/UpgradeRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SoubiPrefabContent::ContentInit(int contentNum) {
    soubiNum = contentNum;
    ContentUpdate();
}

void SoubiPrefabContent::ContentUpdate() {
    object().SetActive(IsListed());
    // A row that has just been hidden stops here and keeps its old texts until an update lists it
    // again.
    if (!object().isActive()) return;

    const SoubiData& record = ResourcesMaster::Get().soubiTable.All.at(soubiNum);
    const SoubiSaveData& saved = CurrentSlot().soubiDataList[soubiNum];
    fav_On->SetActive(saved.isF);
    soubiName->SetText(record.soubiName() + saved.GetGoldLevelAmountText());
    soubiImagePrefab->ContentInit(soubiNum);
    // Both upgrade buttons compare the same OfferedUpgrade result with different values, so at
    // most one of them shows.
    kyokaButton->object().SetActive(OfferedUpgrade(soubiNum) == UpgradeOffer::Materials);
    CheckGoldKyokaButton();
    ShowSoubiStatus(statusTextList, record.GetStatusList(soubiNum));
}

void SoubiPrefabContent::SetColor(int num) {
    bg->color = num == soubiNum ? selectColor : defaultColor;
}

void SoubiPrefabContent::PressSelect() {
    Play(SystemSound::Select);
    Hub().soubiPanel->SoubiSelect(soubiNum);
}

void SoubiPrefabContent::PressFavorite() {
    bool& isFavourite = CurrentSlot().soubiDataList[soubiNum].isF;
    isFavourite = !isFavourite;
    Hub().soubiPanel->PanelUpdate();
}

void SoubiPrefabContent::PressGoldKyokaButton() {
    // A purchase that does not go through ends here, with neither sound nor refresh.
    if (!BuyGoldLevel(soubiNum)) return;
    Play(SystemSound::Confirm);
    Hub().soubiPanel->PanelUpdate();
}

void SoubiPrefabContent::OpenLevelUpPanel() {
    Hub().soubiLevelUpPanel->PanelInit(soubiNum);
}

bool SoubiPrefabContent::IsListed() const {
    const SoubiSaveData& saved = CurrentSlot().soubiDataList.at(soubiNum);
    if (saved.getBoolInt != 1) return false;
    // In favourites mode a piece that is no favourite still stays listed while the current preset
    // uses it.
    return !CurrentSlot().isSoubiFavoriteMode || saved.isF || CurrentPreset().IsSettingSoubi(soubiNum);
}

void SoubiPrefabContent::CheckGoldKyokaButton() {
    const bool isOffered = OfferedUpgrade(soubiNum) == UpgradeOffer::Gold;
    goldKyokaButton->object().SetActive(isOffered);
    if (!isOffered) return;

    const SoubiData& record = ResourcesMaster::Get().soubiTable.All[soubiNum];
    const int64_t cost = record.GetGoldKyokaCost(CurrentSlot().soubiDataList[soubiNum].goldLevel);
    goldCostText->SetText(HugeExp::LongToPrettyText(cost, LocalizationManager::IsJapanese()) + "G");
    // An offered level that cannot be bought now keeps its button and cost visible, but the button
    // does not react.
    goldKyokaButton->SetInteractable(CanBuyGoldLevel(soubiNum));
}

}  // namespace vask
