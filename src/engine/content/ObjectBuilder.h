#pragma once

#include <memory>

#include "base/json/Json.h"
#include "engine/scene/SceneObject.h"

namespace vask {

/// Builds the objects of an expanded tree, with every field set and every reference and operation bound. They lie
/// dormant until adopted, so a fault anywhere leaves nothing behind. The error names file, object and field.
Result<std::unique_ptr<SceneObject>> BuildObjects(const Json& tree);

}  // namespace vask
