#include "engine/scene/Stage.h"
#include "playtest/gallery/Exhibit.h"
#include "shell/Shell.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {

Exhibits WorldExhibits() {
    const auto limitSteps = [] { InstantiateObject({"templates/map/StepLimit"}, Stage::Get().scene()); };
    return {
        {"map-list", ByCall([] { Hub().homeMapPanel->PanelInit(); })},
        {"step-limit", ByCall(limitSteps)},
    };
}

}  // namespace vask
