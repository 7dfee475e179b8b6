/*
 * Keeps the amount chosen in one row of the sale. The press handlers work out a wanted amount and
 * pass it to Choose, which limits it, redraws the row and has the panel add up all rows again.
 * Nothing leaves the hero until the panel calls SellContent.
 */
#include "menus/materials/SozaiSellContent.h"

#include <algorithm>

#include "base/text/NumberFormat.h"
#include "menus/materials/SozaiSellPanel.h"
#include "model/ResourcesMaster.h"
#include "model/material/MaterialRules.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SozaiSellContent::ContentInit(int saveNum, SozaiSellPanel& panel) {
    panel_ = &panel;
    saveNumber = saveNum;
    nowSelectAmount = 0;
    currentSellValue = MaterialSellPrice(*ResourcesMaster::Get().sozaiTable.Find(saveNum));
    material->ContentInit(saveNum);
    valueText->SetText(FormatNumber(currentSellValue, "N0") + " G");
    // Not Choose, which would make the panel add up its total for each new row; the panel does so
    // once after filling the list.
    ButtonCheck();
}

void SozaiSellContent::PressAddButton() {
    Play(SystemSound::Step);
    Choose(nowSelectAmount + panel_->bairituButton->bairitu);
}

void SozaiSellContent::PressBackButton() {
    Play(SystemSound::Close);
    Choose(nowSelectAmount - panel_->bairituButton->bairitu);
}

void SozaiSellContent::PressMaxButton() {
    Play(SystemSound::Step);
    nowSelectAmount = 0;  // So that only the other rows' choices take up room in the purse.
    // With 100 gold, 50 chosen in other rows and 30 here, the zero above makes this pass 150, not
    // 180.
    Choose(MostToSell(held(), currentSellValue, panel_->CalcNowMaxGold()));
}

void SozaiSellContent::SellContent() {
    if (nowSelectAmount > 0) CurrentSozai(Material{saveNumber}).DecAmount(nowSelectAmount);
}

void SozaiSellContent::Choose(int64_t amount) {
    // With 7 held, a wanted 15 becomes 7 and a wanted -3 becomes 0, so a step too large still goes
    // to the limit.
    nowSelectAmount = static_cast<int>(std::clamp<int64_t>(amount, 0, held()));
    ButtonCheck();
    panel_->CheckSellEnableButtons();
}

void SozaiSellContent::ButtonCheck() {
    nowAmountText->SetText(FormatNumber(nowSelectAmount, "N0") + "(" + FormatNumber(held(), "N0") + ")");
    bg->color = nowSelectAmount > 0 ? selectColor : defaultColor;
    upButton->SetInteractable(nowSelectAmount < held());
    downButton->SetInteractable(nowSelectAmount > 0);
}

int SozaiSellContent::held() const {
    return count(Material{saveNumber});
}

}  // namespace vask
