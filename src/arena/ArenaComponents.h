#pragma once

namespace vask {

class ComponentRegistry;

/// Makes this folder's components known to maps, templates and layouts.
void RegisterArenaComponents(ComponentRegistry& registry);

}  // namespace vask
