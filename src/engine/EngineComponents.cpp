#include "engine/EngineComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {
}

}  // namespace vask
