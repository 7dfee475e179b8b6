#include "field/FieldComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterFieldComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
