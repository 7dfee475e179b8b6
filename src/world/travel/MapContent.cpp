#include "world/travel/MapContent.h"

#include "model/table/MapNameData.h"
#include "world/travel/HomeMapPanel.h"
#include "world/travel/Travel.h"

namespace vask {

void MapContent::ContentInit(const MapNameData& mapData) {
    scene_ = mapData.ID;
    object().name = scene_;
    mapName->SetText(mapData.mapName());
    // A map that no monster stands for keeps the layout's picture.
    if (const Sprite picture = mapData.MapImage()) mapImage->SetSprite(picture);
}

void MapContent::MoveScene() {
    TravelTo({scene_});
    object().GetInParents<HomeMapPanel>()->SelfClose();
}

}  // namespace vask
