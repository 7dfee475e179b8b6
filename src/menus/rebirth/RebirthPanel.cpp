/*
 * Runs both kinds of rebirth from one state, which the derived panel works out from the hero's
 * level. That state picks the texts, the visible parts and whether the button works, while the
 * derived panel supplies the wording and records the rebirth.
 */
#include "menus/rebirth/RebirthPanel.h"

#include "field/hero/Hero.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void RebirthPanel::PanelInit() {
    Open();
    TenseiEnableCheck();
}

void RebirthPanel::TenseiEnableCheck() {
    const int level = Hero::Instance->level;
    const RebirthState state = StateAt(level);
    tenseiCountText->SetText(state == RebirthState::Surpassed ? LocalizationManager::GetCommon("転生の極致")
                                                              : CountText());
    tenseiEnableLevelText->SetText(ConditionText(state));
    levelText->SetText(fmt::format("{} / {}", level, ResourcesMaster::GetMaxHeroLevel()));
    // LevelTooLow is not closed: the details stay visible with the level needed, and only the
    // button is off.
    const bool isClosed = state == RebirthState::Exhausted || state == RebirthState::Surpassed;
    details->SetActive(!isClosed);
    closedText->object().SetActive(isClosed);
    closedText->SetText(isClosed ? ClosedText(state) : "");
    tenseiButton->SetInteractable(state == RebirthState::Ready);
    tenseiEffect->SetActive(state == RebirthState::Ready);
}

void RebirthPanel::PressTenseiButton() {
    // Asked again at the press, because the button shows the state as it was at the last check.
    if (StateAt(Hero::Instance->level) != RebirthState::Ready) return;
    // Record both counts the rebirth and words the message, so it must run exactly once for each
    // rebirth.
    const std::string message = Record();
    Hero::Instance->ResetExpForTensei();
    SelfClose();
    Play(LongSound::Reward);
    Hub().textWindowPanel->ShowMsgText_noSound(message);
}

void RebirthPanel::SelfClose() {
    tenseiEffect->SetActive(false);
    Panel::SelfClose();
}

std::string RebirthPanel::ConditionText(RebirthState state) const {
    if (state == RebirthState::Ready) return "";
    // The closed states get dashes here, as closedText gives their reason.
    return state == RebirthState::LevelTooLow ? LevelNeededText() : "---";
}

}  // namespace vask
