#include "online/OnlineComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterOnlineComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
