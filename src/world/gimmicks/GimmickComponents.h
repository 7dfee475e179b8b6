#pragma once

namespace vask {

class ComponentRegistry;

/// Lets content name the gimmicks of the field.
void RegisterGimmickComponents(ComponentRegistry& registry);

}  // namespace vask
