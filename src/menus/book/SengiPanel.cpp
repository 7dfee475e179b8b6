/*
 * Shows what a pet's rebirth costs beside what the player holds, and carries it out on a press.
 * The button works only if the price can be paid; otherwise the lack note appears in its stead.
 */
#include "menus/book/SengiPanel.h"

#include "base/text/FormatText.h"
#include "hud/HeaderPanel.h"
#include "menus/book/ZukanDiscPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetGrowth.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"

namespace vask {

void SengiPanel::PanelInit(int pet) {
    petNum = pet;
    const ResourcesMaster& tables = ResourcesMaster::Get();
    const SozaiData& price = tables.sozaiTable.All.at(MaterialNumber(Material::PetRebirth));
    characterImage->SetSprite(tables.enemyTable.All.at(petNum).PetIconSprite());
    sozaiImage->SetSprite(price.SozaiSprite());
    sozaiName->SetText(price.sozaiName());
    sozaiAmount->SetText(FormatText("x {0} ({1})", kPetRebirthPrice, count(Material::PetRebirth)));
    sengiButton->SetInteractable(CanPayForPetRebirth());
    lackNote->SetActive(!CanPayForPetRebirth());
    Open();
}

void SengiPanel::PressSengiButton() {
    // Switched off first, so a second press cannot start another rebirth. The next PanelInit sets
    // it again.
    sengiButton->SetInteractable(false);
    RebirthPet(CurrentPet(petNum));
    Header().homePetButtonParent->RebuildParty();
    // Comes after RebirthPet so that the page is filled from the reborn pet. The page had closed
    // itself when it opened this panel.
    SpeciesPage().PanelInit(petNum, ZukanDiscPanel::kOwnPet);
    SelfClose();
    Play(LongSound::Reward);
    Hub().textWindowPanel->ShowMsgText_noSound(
        LocalizationManager::GetCommon("殲儀後説明", CurrentPet(petNum).sengiCount));
    SaveData::Save();
}

}  // namespace vask
