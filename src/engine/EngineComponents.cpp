#include "engine/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

namespace vask {

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<Body>("Body");
    registry.Add<Collider>("Collider");
}

}  // namespace vask
