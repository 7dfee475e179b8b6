#pragma once

#include <string_view>

#include "base/Result.h"
#include "base/json/Json.h"

namespace vask {

/// Turns a Tiled map among the assets, such as "maps/Home.tmj", into the object tree that the scene loader builds.
/// `docs/maps.md` says what its objects may be. An error names the file, the object and the name at fault.
Result<Json> ReadTiledMap(std::string_view path);

}  // namespace vask
