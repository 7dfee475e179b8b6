#include "world/depths/GoremGekihaObject.h"

#include "base/math/Saturate.h"
#include "model/dungeon/EndDungeon.h"
#include "world/depths/MugenEndEntranceMaster.h"

namespace vask {

void GoremGekihaObject::OnStart() {
    MugenEndEntranceMaster::STAGE_RANK = SaturatingAdd(MugenEndEntranceMaster::STAGE_RANK, EndFloorsPerLeap());
}

}  // namespace vask
