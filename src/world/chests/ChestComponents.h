#pragma once

namespace vask {

class ComponentRegistry;

/// Lets content name the chests and what fills them.
void RegisterChestComponents(ComponentRegistry& registry);

}  // namespace vask
