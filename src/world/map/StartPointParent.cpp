#include "world/map/StartPointParent.h"

#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"

namespace vask {

void StartPointParent::ParentInit() {
    if (startPointList.empty()) LogError("the map \"{}\" has no entry point", ActiveSceneName());
    PlaceHero();
    Hero::Instance->mapStartNumber = 0;
}

// The physics steps once before a map starts. Left where he stood on the last map, the hero could touch any trigger
// of this one.
void StartPointParent::OnCreate() {
    PlaceHero();
}

void StartPointParent::PlaceHero() const {
    if (!Hero::Instance || startPointList.empty()) return;
    const auto number = static_cast<size_t>(Hero::Instance->mapStartNumber);
    Hero::Instance->WarpTo(startPointList[number < startPointList.size() ? number : 0]->position());
}

}  // namespace vask
