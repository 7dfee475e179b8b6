/*
 * Fills the card of either side: the player's from the save and a freshly built team, the
 * opponent's from an entry already read.
 */
#include "model/petbattle/PetBattlePlayerResult.h"

#include <algorithm>

#include "model/petbattle/PetBattleDataFactory.h"
#include "model/petbattle/PetBattleMatchEntry.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr size_t kHiddenIdLength = 7;

}  // namespace

PetBattlePlayerResult PetBattlePlayerResult::OfPlayer() {
    const SaveData& save = SaveData::Instance();
    const SaveSlot& first = save.saveSlots[0];
    // substr throws when its start lies past the end, hence the min: an id of 4 characters is cut
    // at 4 and gives an empty string.
    return {.userName = first.userName,
            .userId = save.userId.substr(std::min(kHiddenIdLength, save.userId.size())),
            .rank = first.heroSaveData.petBattleRank,
            .myImage = CurrentSlot().currentSkinNum,
            .battleData = PetBattleDataFactory::CreateFromCurrentSave()};
}

PetBattlePlayerResult PetBattlePlayerResult::OfOpponent(const PetBattleMatchEntry& entry) {
    // These initializers go by position. Rank and skin are both int and stand in the opposite
    // order in the entry, so a swap would compile unnoticed.
    return {entry.userName, entry.uid, entry.rank, entry.myimage, entry.battleData};
}

}  // namespace vask
