#include "title/TitleComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterTitleComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
