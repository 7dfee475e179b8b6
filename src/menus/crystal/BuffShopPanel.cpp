/*
 * Opens a list of item rows under one shared purchase limit. A sale in a row comes back through
 * UpdateContents, which refreshes the rows and the limit, while OnUpdate watches the save slot for
 * changes made elsewhere.
 */
#include "menus/crystal/BuffShopPanel.h"

#include <algorithm>

#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"

namespace vask {

void BuffShopPanel::PanelInit() {
    Open();
    for (const Ref<BuffBuyContent>& row : buffContentList) row->ContentInit();
    BoughtLimitCheck();
}

void BuffShopPanel::UpdateContents() {
    for (const Ref<BuffBuyContent>& row : buffContentList) row->CheckBuyEnable();
    BoughtLimitCheck();
}

void BuffShopPanel::BoughtLimitCheck() {
    // Remembered so that OnUpdate rewrites the label only when the stored number differs.
    shownLimit_ = CurrentSlot().kakinItemBoughtLimit;
    // A negative limit reads as 0, and like 0 it is shown in red.
    boughtLimitText->SetText(LocalizationManager::GetCommon("購入回数制限", std::max(0, shownLimit_)));
    boughtLimitText->color = shownLimit_ > 0 ? kWhite : Color{1, 0, 0, 1};
}

void BuffShopPanel::SelfClose() {
    Panel::SelfClose();
    Header().shortCutPanel->PanelInit();
}

void BuffShopPanel::OnUpdate() {
    // A new day may begin while the shop is open.
    if (shownLimit_ != CurrentSlot().kakinItemBoughtLimit) BoughtLimitCheck();
}

}  // namespace vask
