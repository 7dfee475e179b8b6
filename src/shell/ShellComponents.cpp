#include "shell/ShellComponents.h"

#include "engine/content/ComponentRegistry.h"
#include "shell/TabBar.h"

namespace vask {

void RegisterShellComponents(ComponentRegistry& registry) {
    registry.Add<TabBar>("TabBar");
}

}  // namespace vask
