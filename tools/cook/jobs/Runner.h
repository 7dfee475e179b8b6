#pragma once

#include <filesystem>
#include <vector>

#include "cook/jobs/Plan.h"

namespace vask {

/// What a run of the cook did.
struct CookReport {
    int made = 0;
    int kept = 0;
    int removed = 0;
    std::vector<Error> errors;
};

/// Brings the assets folder in line with the plan: runs, on every core, the jobs whose ingredients have changed or
/// whose file is gone, and removes what earlier plans made and this one does not.
CookReport RunPlan(const Plan& plan, const std::filesystem::path& assets);

}  // namespace vask
