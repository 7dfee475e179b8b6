/*
 * Fills the skin rows on opening, redraws their state after a change, and saves once at closing,
 * since the rows do not.
 */
#include "menus/crystal/SkinShopPanel.h"

#include "model/save/SaveData.h"

namespace vask {

void SkinShopPanel::PanelInit() {
    Open();
    for (const Ref<SkinShopContent>& row : skinShopContents) row->ContentInit();
}

void SkinShopPanel::PanelUpdate() {
    for (const Ref<SkinShopContent>& row : skinShopContents) row->ContentUpdate();
}

void SkinShopPanel::SelfClose() {
    Panel::SelfClose();
    SaveData::Save();
}

}  // namespace vask
