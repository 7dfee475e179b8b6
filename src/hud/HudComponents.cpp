#include "hud/HudComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterHudComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
