#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vask {

struct MapNameData;

/// One row of the map list.
class MapContent : public Component {
public:
    Ref<Image> mapImage;
    Ref<Label> mapName;

    FIELDS(mapImage, mapName)
    OPERATIONS(MoveScene)

    void ContentInit(const MapNameData& mapData);
    void MoveScene();

private:
    std::string scene_;
};

}  // namespace vask
