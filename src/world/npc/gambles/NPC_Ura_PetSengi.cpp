/*
 * Wagers dark coins on the rebirths of the pet that `PetToGamble` finds. `Refusal` checks the
 * coins, the pet and its rebirth limit in turn. After a yes, `Gamble` lets `GamblePetRebirth`
 * decide, refreshes the pet buttons and auras, and then tells the result.
 */
#include "world/npc/gambles/NPC_Ura_PetSengi.h"

#include "base/math/Random.h"
#include "field/pet/PetAuraManager.h"
#include "hud/HeaderPanel.h"
#include "hud/pet/HomePetButtonParent.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/people/Gambles.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

const TalkSet* NPC_Ura_PetSengi::Refusal() const {
    if (count(Material::DarkCoin) < kPetGambleStake) return &noDarkCoinTalk;
    const EnemySaveData* pet = PetToGamble();
    if (!pet) return &cannotTalk;
    // With a limit of 10, a pet with 9 rebirths may still play and one with 10 may not.
    return pet->sengiCount >= ResourcesMaster::GetSengiMaxAmount() ? &maxTalk : nullptr;
}

void NPC_Ura_PetSengi::Gamble() {
    // Looked up anew, since the yes comes some time after `Refusal` saw the pet.
    EnemySaveData* pet = PetToGamble();
    if (!pet) return Say(cannotTalk);
    const bool isWon = GamblePetRebirth(*pet, GameRandom::Get());

    // Either way the pet is back at its first level, without the skills of the later ones.
    Header().homePetButtonParent->PanelInit();
    PetAuraManager::Instance->RebuildAll();

    if (!isWon) return Say(falseTalk);
    Play(SystemSound::Confirm);
    // Read after the gamble, so the text names the new count.
    Hub().textWindowPanel->ShowMsgText_noSound(LocalizationManager::GetCommon("殲儀後説明", pet->sengiCount));
}

}  // namespace vask
