/*
 * Builds two exhibits for each scene that has a .tmj map, one flagged as a field and one as a
 * whole map, and skips the other scenes.
 */
#include "engine/Scenes.h"
#include "engine/content/Assets.h"
#include "playtest/gallery/Exhibit.h"

namespace vask {

Exhibits MapExhibits() {
    Exhibits maps;
    for (const std::string& name : Scenes::Get().Names()) {
        if (!Assets::Get().Has("maps/" + name + ".tmj")) continue;
        maps.push_back({.name = "map-" + name, .open = BySteps("goto " + name), .isField = true});
        maps.push_back({.name = "map-" + name + "-whole", .open = BySteps("goto " + name), .isWholeMap = true});
    }
    return maps;
}

}  // namespace vask
