/*
 * Gives the allocated stat points back, either for one reset item after a confirmation or, if the
 * FreeStatReset material has been obtained, at once and without opening the panel. Both ways go
 * through TakePointsBack, which resets the points and then refreshes the allocation and status
 * screens. While open, the panel has SelfClose registered with the Android back key.
 */
#include "menus/status/StatusResetPanel.h"

#include "base/text/FormatText.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/StatPoints.h"
#include "model/item/UseItemName.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"

namespace vask {
namespace {

constexpr int kResetItem = static_cast<int>(UseItemName::StatusReset);

UseItemSaveData& ResetItems() {
    return CurrentSlot().useItemDataList[kResetItem];
}

void TakePointsBack() {
    ResetStatPoints();
    Play(SystemSound::Confirm);
    // Has to follow the reset: it drops the pending additions and recounts the free points, which
    // now include those given back.
    Hub().homeFuriwakePanel->FuriwakeCansel();
    Hub().homeStatusPanel->PanelUpdate();
}

}  // namespace

Sprite StatusResetPanel::ItemSprite() {
    return ResourcesMaster::Get().useItemTable.All[kResetItem].ItemSprite();
}

void StatusResetPanel::PanelInit() {
    if (hasObtained(Material::FreeStatReset)) return MugenFuriwakeReset();
    AndroidBackKey::AddActionList({this, &StatusResetPanel::SelfClose});
    Play(SystemSound::Open);
    itemImage->SetSprite(ItemSprite());
    UpdateText();
    object().Show();
}

void StatusResetPanel::DecideButton() {
    // The panel opens even when no item is held, so the amount is tested here before one is taken.
    if (ResetItems().haveAmount <= 0) return ShowNotice(LocalizationManager::GetCommon("アイテム不足"));
    FuriwakeReset();
}

void StatusResetPanel::SelfClose() {
    Hub().homeFuriwakePanel->NokoriPointUpdate();
    object().Hide();
    // Names the same object and method as PanelInit registered, so that the back key no longer
    // closes a hidden panel.
    AndroidBackKey::DeleteActionList({this, &StatusResetPanel::SelfClose});
}

void StatusResetPanel::UpdateText() {
    const int held = ResetItems().haveAmount;
    itemAmountText->SetText(held > 0 ? FormatText("{0} → {1}", held, held - 1)
                                     : LocalizationManager::GetCommon("アイテム不足"));
}

void StatusResetPanel::FuriwakeReset() {
    ResetItems().DecAmount(1);
    TakePointsBack();
    // Saved once the item is spent and the points are back, so that one save holds both changes.
    SaveData::Save();
    SelfClose();
}

void StatusResetPanel::MugenFuriwakeReset() {
    ResetItems().AddAmount(ResourcesMaster::USE_ITEM_MAX_AMOUNT);
    TakePointsBack();
}

}  // namespace vask
