#pragma once

#include <filesystem>

#include "cook/jobs/Runner.h"

namespace vask {

/// Makes the assets folder from the content folder, redoing only what has changed. It never writes to the content.
CookReport Cook(const std::filesystem::path& content, const std::filesystem::path& assets);

}  // namespace vask
