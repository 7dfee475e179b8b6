/*
 * Opens a shop of material lots, after a yes or no question when isKakunin is set. Both ways meet
 * in OpenShop, which fills the rows and shows a note if none is on offer.
 */
#include "menus/crystal/KakinSozaiPanel.h"

#include <algorithm>

#include "model/LocalizationManager.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"

namespace vask {

void KakinSozaiPanel::PanelInit() {
    // When asking, nothing opens here; OpenShop waits for a yes in CallBack.
    if (!isKakunin) return OpenShop();
    Ask(LocalizationManager::GetCommon("課金素材購入確認"), {this, [this](int answer) { CallBack(answer); }});
}

void KakinSozaiPanel::CallBack(int num) {
    // The window first, or its closing would set the field going under the shop.
    CloseMessage();
    if (num == YesNoPanel::kYes) OpenShop();
}

void KakinSozaiPanel::UpdateContents() {
    for (const Ref<KakinSozaiContent>& row : kakinSozaiContentList) row->CheckBuyEnable();
}

void KakinSozaiPanel::OpenShop() {
    Open();
    for (const Ref<KakinSozaiContent>& row : kakinSozaiContentList) row->ContentInit();
    const auto isListed = [](const Ref<KakinSozaiContent>& row) { return row->object().isShown(); };
    // Has to follow ContentInit, which shows or hides each row. An empty list also counts as none
    // shown.
    soldOutNote->SetActive(std::ranges::none_of(kakinSozaiContentList, isListed));
}

}  // namespace vask
