/*
 * Fills one ranking row from a server entry, choosing the name, the texts and both pictures.
 * PetPicture falls back to an empty image for a species that is unknown here or has a Release of
 * 0.
 */
#include "world/endless/MugenRankingContent.h"

#include "field/hero/HeroThumbCache.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/SaveData.h"
#include "model/utility/TimeFormatter.h"
#include "protocol/ServerRecords.h"
#include "shell/hub/SpriteDB.h"

namespace vask {
namespace {

constexpr Color kOwnRow{1, 0, 0, 1};

/// Another player's version of the game may know species that this one does not.
Sprite PetPicture(int species) {
    const EnemyCharacter* pet = ResourcesMaster::Get().enemyTable.Find(species);
    return pet && pet->Release != 0 ? pet->PetIconSprite() : SpriteDB::Instance->emptyImage;
}

}  // namespace

void MugenRankingContent::ContentInit(int place, const ServerRankingData& entry) {
    const SaveData& save = SaveData::Instance();
    const bool isOwn = entry.uid == save.userId;
    // The player's own row takes its name from the first save slot, not from the server's entry.
    nameText->SetLiteralText(isOwn ? save.saveSlots[0].userName : entry.name);
    // The colour is set but never put back, so each entry needs a freshly instantiated row.
    if (isOwn) bg->color = kOwnRow;
    timeText->SetText(TimeFormatter::ToVerbose(static_cast<float>(entry.mugentime)));
    jyuniText->SetText(LocalizationManager::GetCommon("順位の単位", place + 1));
    // Ranks count from 0, so 0 shows as 1; widening first keeps the addition from overflowing an
    // int.
    rankText->SetText(std::to_string(int64_t{entry.mugenrank} + 1));
    petImage->SetSprite(PetPicture(entry.petimage));
    charaImage->SetSprite(HeroThumbCache::GetFirstSprite(entry.myimage));
}

}  // namespace vask
