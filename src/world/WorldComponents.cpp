#include "world/WorldComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterWorldComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
