/*
 * Replaces the current floor with LeapEndFloor's result on start, without calling RecordEndDepth
 * itself.
 */
#include "world/depths/GoremGekihaObject.h"

#include "model/dungeon/EndDungeon.h"
#include "world/depths/MugenEndEntranceMaster.h"

namespace vask {

void GoremGekihaObject::OnStart() {
    MugenEndEntranceMaster::STAGE_RANK = LeapEndFloor(*MugenEndEntranceMaster::STAGE_RANK);
}

}  // namespace vask
