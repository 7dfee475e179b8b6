/*
 * Settles the floor before travelling: the short cut derives it from the slot's record, while the
 * stairs draw the next scene from it.
 */
#include "world/depths/EndDungeonExits.h"

#include <utility>

#include "base/math/Random.h"
#include "model/dungeon/EndDungeon.h"
#include "model/save/Current.h"
#include "world/depths/MugenEndEntranceMaster.h"
#include "world/travel/Travel.h"

namespace vask {

void SceneChangeZone_EndTochu::OnUnlocked() {
    MugenEndEntranceMaster::STAGE_RANK = EndShortCutFloor(CurrentSlot().mugenMaxLevel);
    Travel();
}

void SceneChangeZone_MugenNext::OnHeroEnter() {
    // Resets the flag, so that entering again cannot clear the floor twice.
    if (std::exchange(isTreasureRoom, false)) MugenEndEntranceMaster::ClearFloor();
    TravelTo({DrawEndScene(MugenEndEntranceMaster::STAGE_RANK, GameRandom::Get()), startPosNumber});
}

}  // namespace vask
