#include "arena/ArenaComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterArenaComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
