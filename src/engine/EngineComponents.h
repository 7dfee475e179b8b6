#pragma once

namespace vask {

class ComponentRegistry;

/// Makes the engine's own components known to content.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace vask
