/*
 * Starts a move to another map, and tests the hero's story rank, telling the player itself when
 * the rank is too low.
 */
#include "world/travel/Travel.h"

#include "field/hero/Hero.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void TravelTo(Destination destination) {
    // The map change is given only the scene, so the entry is left with the hero beforehand.
    Hero::Instance->mapStartNumber = destination.entry;
    Hub().GoToNextMap(std::string(destination.scene));
}

bool PassesRankCheck(int rank) {
    if (CurrentHero().storyRank >= rank) return true;
    ShowMessage(LocalizationManager::GetCommon("ランク入場制限メッセージ", ResourcesMaster::GetRankName(rank)));
    return false;
}

}  // namespace vask
