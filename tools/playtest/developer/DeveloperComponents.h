#pragma once

namespace vask {

class ComponentRegistry;

/// Makes the components of the scenes "DataCheck" and "Dubug" known. The game itself never calls it.
void RegisterDeveloperComponents(ComponentRegistry& registry);

}  // namespace vask
