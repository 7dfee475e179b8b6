#include "app/AppComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterAppComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace vask
