/*
 * Prepares the prologue in one pass at scene start. It reaches the hero, the sound and the start
 * points through objects that must already exist when OnStart runs.
 */
#include "title/prologue/PrologueMaster.h"

#include "engine/scene/Stage.h"
#include "field/FieldResources.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "model/save/SaveData.h"
#include "shell/Shell.h"
#include "shell/sound/SoundManager.h"
#include "world/map/StartPointParent.h"

namespace vask {

void PrologueMaster::OnStart() {
    SoundManager::Instance->StopBGM();
    Hub().SetHeaderDisable(true);
    // Slots count from 0, so a run in the second slot, number 1, has the present removed before
    // play.
    if (SaveData::Instance().loginSlotNum != 0) Destroy(*mainSlotPresent);
    Hero::Instance->heroStatusManager->AllReset();
    Hero::Instance->heroMoveManager->JoyStickInit();
    FindFirst<StartPointParent>()->ParentInit();
    FieldResources::ClearDrops();
}

}  // namespace vask
