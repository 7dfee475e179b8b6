#pragma once

namespace vask {

class ComponentRegistry;

/// The components of the end dungeon and the prison tower.
void RegisterDepthsComponents(ComponentRegistry& registry);

}  // namespace vask
