#pragma once

#include "cook/jobs/Plan.h"

namespace vask {

/// Plans `sound/<path>.ogg`, a loop without a gap, for each `<path>.abc` below the folder.
void PlanTunes(Plan& plan, const std::filesystem::path& folder);

}  // namespace vask
