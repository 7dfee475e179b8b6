/*
 * Uploads the player's team on the first visit and shows each chest whose rank the hero has
 * reached.
 */
#include "arena/petbattle/WaitRoomManager.h"

#include <utility>

#include "model/petbattle/PetBattleDataFactory.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"

namespace vask {

void WaitRoomManager::OnStart() {
    // The mark is set before sending, so later visits don't send again, whatever came of the
    // upload.
    if (!std::exchange(*isSend, true)) {
        const int rank = SaveData::Instance().saveSlots.front().heroSaveData.petBattleRank;
        BackendMaster::Instance->SendPetBattleData({}, PetBattleDataFactory::CreateFromCurrentSave(), rank);
    }
    for (const WairRoomTreasureSet& set : wairRoomTreasureSets) {
        if (set.treasureBoxObject)
            set.treasureBoxObject->SetActive(CurrentHero().petBattleRank >= set.enablePetBattleRank);
    }
}

}  // namespace vask
