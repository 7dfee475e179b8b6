/*
 * Fills a monster's card with picture, attribute and level, and opens the species' page on a
 * press. ContentInit stores what the press later needs, so it has to run first. Both ask
 * IsLevelHidden, each at its own moment.
 */
#include "arena/MonsterImageContent.h"

#include <fmt/format.h>

#include "arena/fight/ArenaResult.h"
#include "base/math/Saturate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/book/ZukanDiscPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/hub/SpriteDB.h"

namespace vask {

void MonsterImageContent::ContentInit(int slotNumber, int species, int64_t monsterLevel, int sengi) {
    slot = slotNumber;
    saveNum = species;
    level = ToInt32(monsterLevel);
    const EnemyCharacter& record = ResourcesMaster::Get().enemyTable.All[static_cast<size_t>(species)];
    charaImage->SetSprite(record.CharacterSprite());
    attributeImage->SetSprite(SpriteDB::GetAttributeSprite(record.Attribute));

    if (IsLevelHidden()) {
        levelText->SetText("Lv.???");
    } else {
        // With 2 rebirths at level 50 this reads "(2)Lv.50"; with none, "Lv.50".
        levelText->SetText(sengi > 0 ? fmt::format("({})Lv.{}", sengi, level) : fmt::format("Lv.{}", level));
    }
}

void MonsterImageContent::PressMyButton() {
    // A hidden level is passed on as 1, so that the page does not give it away.
    SpeciesPage().PanelInit(saveNum, IsLevelHidden() ? 1 : level);
}

bool MonsterImageContent::IsLevelHidden() const {
    const bool isResultOpen = Hub().arenaResult && Hub().arenaResult->isOpen();
    return slot == 0 && !isResultOpen && !hasObtained(Material::RevealLevels);
}

}  // namespace vask
