#include "app/AppComponents.h"

#include "app/Stroller.h"
#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterAppComponents(ComponentRegistry& registry) {
    registry.Add<Stroller>("Stroller");
}

}  // namespace vask
