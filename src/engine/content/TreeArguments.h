#pragma once

#include "base/json/Json.h"

namespace vask {

/// Fills the arguments into a tree. A text that is just "$name" becomes the argument's value, whatever its kind, and
/// a member whose value becomes null is left out. Inside a longer text "$name" becomes the argument's text or number.
/// Other "$" words stay as they are.
Json FillArguments(const Json& tree, const Json& arguments);

}  // namespace vask
