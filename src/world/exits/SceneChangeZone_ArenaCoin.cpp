/*
 * Compares the slot's arena coins with the toll, then either refuses with a message or asks before
 * charging.
 */
#include "world/exits/SceneChangeZone_ArenaCoin.h"

#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void SceneChangeZone_ArenaCoin::OnHeroEnter() {
    if (CurrentSlot().arenaCoin() < needAmount) {
        return ShowMessage(LocalizationManager::GetCommon("アリーナコイン制限メッセージ", needAmount));
    }
    Confirm(LocalizationManager::GetCommon("アリーナコイン使用質問メッセージ", needAmount), [this] {
        // Paid only after a yes. A balance equal to the toll is enough and leaves 0.
        CurrentSlot().DecArenaCoin(needAmount);
        Travel();
    });
}

}  // namespace vask
