#pragma once

#include "cook/jobs/Plan.h"

namespace vask {

/// Plans `sprites/<path>.pix` for each sprite declared below the folder, and `sprites/index.json`, which lists them.
void PlanSprites(Plan& plan, const std::filesystem::path& folder);

}  // namespace vask
