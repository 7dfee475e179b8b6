#pragma once

namespace vask {

class ComponentRegistry;

/// Makes boxes, layouts, graphics and controls known to content.
void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace vask
