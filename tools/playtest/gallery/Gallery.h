#pragma once

#include <string>
#include <string_view>

#include "app/ApplicationConfig.h"
#include "base/Result.h"

namespace vask {

/// Writes "<name>.png" on a new save and "<name>-caps.png" on one at the caps, for each exhibit whose name contains
/// `only`, and lists every text that does not fit. It plays on saves of its own, with the built-in server.
Status RunGallery(ApplicationConfig config, const std::string& folder, std::string_view only);

}  // namespace vask
