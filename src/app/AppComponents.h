#pragma once

namespace vask {

class ComponentRegistry;

/// Makes the game's components known to maps, templates and layouts.
void RegisterAppComponents(ComponentRegistry& registry);

}  // namespace vask
