/*
 * Draws one species' entry in the book and opens its page on a press. ContentInit sets what
 * depends on the species alone, then calls ContentUpdate for what follows the save record.
 * ContentUpdate can be repeated by itself after the record changes.
 */
#include "menus/book/ZukanContent.h"

#include "base/text/FormatText.h"
#include "menus/book/ZukanDiscPanel.h"
#include "model/ResourcesMaster.h"
#include "model/pet/MonsterBook.h"
#include "model/pet/PetLevelSystem.h"
#include "model/pet/PetParamsParser.h"
#include "model/save/EnemySaveData.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"
#include "shell/widgets/Rainbow.h"

namespace vask {

void ZukanContent::ContentInit(int num) {
    saveNumber = num;
    object().name = FormatText("species{0}", num);
    const EnemyCharacter& species = ResourcesMaster::Get().enemyTable.All.at(num);
    characterImage->SetSprite(species.PetIconSprite());
    bg->color = species.IsIntCharacter() ? magicEnemyNameColor : kWhite;
    SpriteDB::SetAttributeImage(attributeImage, species.Attribute);
    ContentUpdate();
}

void ZukanContent::ContentUpdate() {
    const EnemySaveData& record = CurrentPet(saveNumber);
    rockImage->SetActive(record.isRock);
    // The black tint leaves only the sprite's outline. The button goes by the same condition, so
    // an unknown species' page cannot be opened from here.
    characterImage->color = IsKnownSpecies(record) ? kWhite : kBlack;
    myButton->SetInteractable(IsKnownSpecies(record));
    getMarkImage->SetActive(record.getCount > 0);
    // One capture shows just the mark; the text joins it from the second on.
    plusAmountText->SetText(record.getCount > 1 ? record.GetPetGoseiText(0) : "");
    ShowGrowth();
}

void ZukanContent::OpenDiscPanel() {
    Play(SystemSound::Open);
    SpeciesPage().PanelInit(saveNumber, ZukanDiscPanel::kOwnPet);
}

bool ZukanContent::IsRockEnemy() const {
    return CurrentPet(saveNumber).isRock;
}

void ZukanContent::ShowGrowth() {
    const PetLevelSystem growth(saveNumber);
    const int rebirths = CurrentPet(saveNumber).sengiCount;
    // Two rebirths put "(2) " before the level; with none the level stands alone.
    levelText->SetText((rebirths > 0 ? FormatText("({0}) ", rebirths) : "") + growth.GetLevelString());
    SetRainbow(*levelText, growth.isMaxLevel());

    // This index is unchecked, but ContentInit has already put the same number through at().
    const std::string& skills = ResourcesMaster::Get().enemyTable.All[saveNumber].Params;
    const auto flags = PetParamsParser::BuildStatusIconFlags(skills, growth.level());
    // Icons and flags are matched by position, and at() throws if there are more icons than flags.
    for (size_t i = 0; i < skillIconList.size(); ++i) skillIconList[i]->SetActive(flags.at(i));
}

}  // namespace vask
