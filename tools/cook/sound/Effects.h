#pragma once

#include "cook/jobs/Plan.h"

namespace vask {

/// Plans `sound/<path>.wav` for each recipe in the `.sfx` files below the folder (see docs/art.md).
void PlanEffects(Plan& plan, const std::filesystem::path& folder);

}  // namespace vask
