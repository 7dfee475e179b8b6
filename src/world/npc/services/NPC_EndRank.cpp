/*
 * Fills the slot's `mugenMaxLevel` into a common text and shows it; closing it calls
 * `TalkCallBack`, which restores the default facing.
 */
#include "world/npc/services/NPC_EndRank.h"

#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void NPC_EndRank::HitedHero() {
    NPC::HitedHero();
    Hub().textWindowPanel->ShowText_CallBack(
        LocalizationManager::GetCommon("エンドランク", CurrentSlot().mugenMaxLevel),
        {this, &NPC_EndRank::TalkCallBack});
}

}  // namespace vask
