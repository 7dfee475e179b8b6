/*
 * The gift itself is the record of whether she is done: once obtained, she is removed at the
 * start. Otherwise a finished talk clears the pending call, and at the right story rank also
 * grants the gift, saves and removes her.
 */
#include "world/npc/story/NPC_Cosmo.h"

#include "model/people/Favours.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"
#include "shell/Shell.h"

namespace vask {

void NPC_Cosmo::OnStart() {
    NPC::OnStart();
    if (!hasObtained(Material::StargazerGift)) return;
    CurrentHero().isNextCosmo = false;
    Leave();
}

void NPC_Cosmo::TalkCallBack() {
    NPC::TalkCallBack();
    CurrentHero().isNextCosmo = false;
    // At another rank the talk ends here, and she stays.
    if (CurrentHero().storyRank != kStargazerGiftRank || hasObtained(Material::StargazerGift)) return;

    std::string message;
    TreasureLootService::TryGrant(TreasureType::Sozai, MaterialNumber(Material::StargazerGift), 1, message);
    ShowMessage(message);
    SaveData::Save();
    Leave();
}

void NPC_Cosmo::Leave() {
    if (cosmoCharaObject) Destroy(*cosmoCharaObject);
    Destroy(object());
}

}  // namespace vask
