#include "world/depths/MugenEndMapMaster.h"

#include "hud/HeaderPanel.h"
#include "world/depths/MugenEndEntranceMaster.h"
#include "world/map/MapHelper.h"

namespace vask {
namespace {

std::string FloorName() {
    const std::string hall = MapHelper::GetCurrentMapName();
    // Japanese runs straight on into the number; Latin letters need a space.
    const bool isLatin = !hall.empty() && static_cast<unsigned char>(hall.back()) < 0x80;
    return fmt::format("{}{}{}F", hall, isLatin ? " " : "", *MugenEndEntranceMaster::STAGE_RANK);
}

}  // namespace

void MugenEndMapMaster::OnStart() {
    MapMaster::OnStart();
    Header().ChangeMapName(FloorName());
}

void MugenEndMapMaster::ShowMapName() {
    ShowNameBanner(FloorName());
}

}  // namespace vask
