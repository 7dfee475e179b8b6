#pragma once

namespace vask {

class ComponentRegistry;

/// Makes this folder's components known to maps, templates and layouts.
void RegisterFieldComponents(ComponentRegistry& registry);

}  // namespace vask
