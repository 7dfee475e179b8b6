/*
 * Decides by `panelType` what follows the talk. Some types answer with a text, a question or a log
 * entry, and the others go on to `ServiceScreens::Open`, the arena and the warehouse only if their
 * condition holds.
 */
#include "world/npc/services/NPC_OpenPanel.h"

#include "model/LocalizationManager.h"
#include "model/people/ArenaAdmission.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"
#include "shell/dialogs/YesNoPanel.h"

namespace vask {

void NPC_OpenPanel::TalkCallBack() {
    NPC::TalkCallBack();
    switch (panelType) {
        case OpenPanelType::petCheck:
            return TellPetCount();
        case OpenPanelType::review:
            return AskForReview();
        case OpenPanelType::petPreset:
            return LogInfo("ペットプリセット機能");
        case OpenPanelType::arena:
            if (!ArenaAdmission::IsOpen()) return Say(LocalizationManager::GetCommon("アリーナ本日終了"));
            break;
        case OpenPanelType::souko:
            // Unlike the closed arena, a warehouse whose flag is 0 ends the talk without a word.
            if (CurrentFlag(EventFlag::Warehouse) == 0) return;
            break;
        default:
            break;
    }
    ServiceScreens::Open(panelType);
}

void NPC_OpenPanel::TellPetCount() {
    const PetCount pets = CurrentSlot().GetPetCount();
    Say(LocalizationManager::GetCommon("ペット数カウントNPC", pets.species, pets.fusionLevels));
}

void NPC_OpenPanel::AskForReview() {
    const auto thank = [] { Say(LocalizationManager::GetCommon("レビュー終了")); };
    // Set as soon as the question is due, so a no counts as well: from then on the person only
    // gives thanks, whichever slot is in play.
    if (std::exchange(SaveData::Instance().isReview, true)) return thank();

    // Copies `thank`, because the answer comes after this method has returned.
    const auto answered = [thank](int answer) {
        if (answer != YesNoPanel::kYes) return thank();
        // The window first, or its closing would set the field going under the screen.
        CloseMessage();
        ServiceScreens::Open(OpenPanelType::review);
    };
    Say(LocalizationManager::GetCommon("レビューの質問"));
    // `AwaitYes` would not do here, as it closes the window on a no, where this one gives thanks.
    Hub().yesNoPanel->PanelInit({this, answered});
}

}  // namespace vask
