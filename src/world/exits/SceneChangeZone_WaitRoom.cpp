/*
 * Checks the rank first and the pets second, so the message about pets only reaches a hero of
 * sufficient rank.
 */
#include "world/exits/SceneChangeZone_WaitRoom.h"

#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "world/travel/Travel.h"

namespace vask {

void SceneChangeZone_WaitRoom::OnHeroEnter() {
    constexpr int kPetBattleRank = 5;

    if (!PassesRankCheck(kPetBattleRank)) return;
    // front() requires at least one preset to exist.
    if (CurrentHero().soubiPresets.front().IsSettingPet()) return TravelTo({"WaitRoom"});
    ShowMessage(LocalizationManager::GetCommon("ペット設置必須"));
}

}  // namespace vask
