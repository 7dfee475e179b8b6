/*
 * Shows one accessory slot of the current hero, with its lock, its price and the piece worn there.
 * A press opens the accessory panel for the slot. The unlock button asks first, and its answer
 * comes back through AnswerUnlock, which tries the unlock on the save and hides the lock only if
 * that succeeds.
 */
#include "menus/accessory/AccessoryBox.h"

#include "base/text/FormatText.h"
#include "menus/accessory/AccessoryExpPresenter.h"
#include "menus/accessory/AccessoryPanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessorySlots.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

std::string PriceText(int slotNum) {
    return FormatText("{0:N0} G", AccessorySlotPrice(slotNum));
}

}  // namespace

void AccessoryBox::ContentInit(int num) {
    // Kept for the presses that come later, including the answer to the question, which reads it
    // again when it arrives.
    slotNum = num;
    unlockButton->SetActive(!CurrentHero().accessoryUnlockList[num]);
    priceText->SetText(PriceText(num));

    const int worn = CurrentHero().GetCurrentAcceNum(num);
    // A number that the table does not have, as for a bare slot, takes the other branch, which
    // clears what an earlier piece left on show.
    if (const AccessoryData* data = ResourcesMaster::Get().accessoryTable.Find(worn)) {
        image->SetSprite(data->AccessorySprite());
        AccessoryExpPresenter::UpdateExpUI(expSlider, levelText, {}, *data, CurrentSlot().GetAccessoryData(worn));
    } else {
        image->SetSprite(SpriteDB::Instance->emptyImage);
        levelText->SetText("");
        expSlider->object().Hide();
    }
}

void AccessoryBox::PressMyButton() {
    Hub().homeStatusPanel->accessoryPanel->PanelInit(slotNum);
}

void AccessoryBox::UnlockButton() {
    Ask(LocalizationManager::GetCommon("アクセサリースロット解放確認") + PriceText(slotNum),
        {this, [this](int answer) { AnswerUnlock(answer); }});
}

void AccessoryBox::AnswerUnlock(int answer) {
    if (answer != YesNoPanel::kYes) return CloseMessage();
    // On failure the unlock button stays, so the player can try again later.
    if (!UnlockAccessorySlot(CurrentSlot(), slotNum)) return ShowMessage(LocalizationManager::GetCommon("資金不足"));
    unlockButton->Hide();
    Play(SystemSound::Purchase);
    ShowMessage(LocalizationManager::GetCommon("アクセサリースロット解放"));
}

}  // namespace vask
