/*
 * Runs a sale over rows that each keep their own choice. A row reports a change through
 * CheckSellEnableButtons, and the panel then sums the rows for the total, the sell button and the
 * cap note. After a sale the rows are built anew, which sets the choices back to zero.
 */
#include "menus/materials/SozaiSellPanel.h"

#include "base/math/Saturate.h"
#include "base/text/NumberFormat.h"
#include "field/pet/PetAuraManager.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SozaiSellPanel::PanelInit() {
    Open();
    bairituButton->BairituInit();
    PanelUpdate();
}

void SozaiSellPanel::SelfClose() {
    list->Clear();
    contentList.clear();
    Panel::SelfClose();
    // Bonus materials count only while they are held.
    PetAuraManager::Instance->RebuildAll();
}

void SozaiSellPanel::SellButton() {
    // Read before PanelUpdate, which drops the rows and the choices that the total is made of.
    const int64_t totalValue = TotalValue();
    for (const auto& row : contentList) row->SellContent();
    CurrentSlot().AddGold(totalValue);
    Play(SystemSound::Till);
    PanelUpdate();
}

void SozaiSellPanel::CheckSellEnableButtons() {
    const int64_t totalValue = TotalValue();
    totalValueText->SetText(FormatNumber(totalValue, "N0"));
    sellButton->SetInteractable(totalValue != 0);
    overCapNote->SetActive(SalePassesGoldCap(CurrentSlot().gold(), totalValue));
}

int64_t SozaiSellPanel::CalcNowMaxGold() const {
    // With 100 gold and rows worth 50 and 30 this gives 180; a sum too large for the type stays at
    // its limit instead of wrapping.
    return SaturatingAdd(CurrentSlot().gold(), TotalValue());
}

void SozaiSellPanel::PanelUpdate() {
    // Emptied first, since Fill destroys the rows that these references point to.
    contentList.clear();
    list->Fill(SellableMaterials(), [this](int number, SceneObject& parent) {
        const Ref<SozaiSellContent> row = Instantiate(sozaiSellContentPrefab, parent);
        if (!row) return;
        row->ContentInit(number, *this);
        contentList.push_back(row);
    });
    CheckSellEnableButtons();
}

int64_t SozaiSellPanel::TotalValue() const {
    int64_t total = 0;
    for (const auto& row : contentList) total = SaturatingAdd(total, row->GetValue());
    return total;
}

}  // namespace vask
