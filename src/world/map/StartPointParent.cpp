#include "world/map/StartPointParent.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"

namespace vask {

void StartPointParent::ParentInit() {
    Hero& hero = *Hero::Instance;
    const size_t number = static_cast<size_t>(std::exchange(hero.mapStartNumber, 0));
    if (startPointList.empty()) return LogError("the map \"{}\" has no entry point", ActiveSceneName());

    const Vec2 entry = startPointList[number < startPointList.size() ? number : 0]->position();
    hero.object().SetPosition(entry);
    if (const Ref<Camera> camera = Camera::Main()) {
        (camera->anchor ? *camera->anchor : camera->object()).SetPosition(entry);
    }
}

}  // namespace vask
