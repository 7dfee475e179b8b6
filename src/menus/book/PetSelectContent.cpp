/*
 * Shows the pet in one slot of the current preset and passes presses on to the species page. Only
 * the slot's index is stored; the pet number is read from the preset on each use, so a changed
 * party appears at the next ContentInit. A number that the enemy table does not find counts as an
 * empty slot, with an empty picture and blank texts.
 */
#include "menus/book/PetSelectContent.h"

#include "menus/book/ZukanDiscPanel.h"
#include "model/ResourcesMaster.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetLevelSystem.h"
#include "model/save/Current.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/Rainbow.h"

namespace vask {

void PetSelectContent::ContentInit(int indexNum) {
    buttonIndexNumber = indexNum;
    const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(PetNumber());
    // Built for an empty slot too, because the rainbow check at the end asks for its level either
    // way.
    const PetLevelSystem growth(PetNumber());
    characterImage->SetSprite(species ? species->PetIconSprite() : SpriteDB::Instance->emptyImage);
    attributeImage->SetSprite(species ? SpriteDB::GetAttributeSprite(species->Attribute) : Sprite());
    levelText->SetText(species ? growth.GetLevelString() : "");
    levelText->object().SetActive(species != nullptr);  // Its strip would stand empty.
    plusAmountText->SetText(species ? CurrentPet(PetNumber()).GetPetGoseiText() : "");
    SetRainbow(*levelText, growth.level() >= ResourcesMaster::GetPetMaxLevel(ResourcesMaster::MAX_PET_GOSEI));
}

void PetSelectContent::PressMyButton() {
    SpeciesPage().SetPetContents(buttonIndexNumber);
}

void PetSelectContent::PressMyButtonFromStatusPanel() {
    // An empty slot has no page to open: the page looks its species up with at(), which needs a
    // valid number.
    if (ResourcesMaster::Get().enemyTable.Find(PetNumber()))
        SpeciesPage().PanelInit(PetNumber(), ZukanDiscPanel::kOwnPet);
}

int PetSelectContent::PetNumber() const {
    return CurrentPreset().setPetList.at(buttonIndexNumber);
}

}  // namespace vask
