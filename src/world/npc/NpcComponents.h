#pragma once

namespace vask {

class ComponentRegistry;

/// Makes every kind of person known to content.
void RegisterNpcComponents(ComponentRegistry& registry);

}  // namespace vask
