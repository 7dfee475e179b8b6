#include "shell/ShellComponents.h"

#include "engine/content/ComponentRegistry.h"

namespace vask {

void RegisterShellComponents([[maybe_unused]] ComponentRegistry& registry) {
    // One line a class.
}

}  // namespace vask
