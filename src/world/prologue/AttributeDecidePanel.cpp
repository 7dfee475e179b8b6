/*
 * Holds the selection in `currentNum`, which the `AttributeSet` buttons write and `OnUpdate` reads
 * to enable the decide button. Deciding stores the attribute, ends the prologue, refreshes what
 * depends on the attribute and sends the hero home.
 */
#include "world/prologue/AttributeDecidePanel.h"

#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "hud/HeaderPanel.h"
#include "model/save/Current.h"
#include "online/BackendMaster.h"
#include "shell/Shell.h"
#include "world/prologue/AttributeSet.h"

namespace vask {

void AttributeDecidePanel::PanelInit() {
    Open();
    currentNum = kNone;
    decideButton->SetInteractable(false);
    // The position in the list becomes the attribute number that is saved, so reordering the
    // buttons changes their meaning.
    for (int number = 0; const Ref<AttributeSet>& set : attributeSets) set->ContentInit(*this, number++);
}

void AttributeDecidePanel::DecideButton() {
    // The button is disabled while nothing is selected, which keeps `kNone` out of the save.
    CurrentHero().attributeNum = currentNum;
    CurrentSlot().isPrologueFinished = true;
    SaveData::Save();

    Header().ChangeAttributeImage();
    Hero::Instance->heroStatusManager->CalcCurrentStatus();
    SelfClose();
    Hub().SetHeaderDisable(false);

    const SaveData& save = SaveData::Instance();
    if (!save.firstSendBool || save.isFirstSlotDeleted) BackendMaster::Instance->SendMyData();
    Hub().GoToNextMap("Home");
}

void AttributeDecidePanel::ClearBGColor() {
    for (const Ref<AttributeSet>& set : attributeSets) set->ClearColor();
}

void AttributeDecidePanel::OnUpdate() {
    decideButton->SetInteractable(currentNum != kNone);
}

}  // namespace vask
