/*
 * Walks the map table and takes the name of the first entry whose ID equals the active scene's
 * name.
 */
#include "world/map/MapHelper.h"

#include "engine/scene/Stage.h"
#include "model/ResourcesMaster.h"

namespace vask {

std::string MapHelper::GetCurrentMapName() {
    for (const MapNameData& map : ResourcesMaster::Get().mapNameTable.All) {
        if (map.ID == ActiveSceneName()) return map.mapName();
    }
    return ActiveSceneName();
}

}  // namespace vask
