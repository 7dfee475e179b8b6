#pragma once

#include <string>
#include <string_view>

#include "app/ApplicationConfig.h"
#include "base/Result.h"

namespace vask {

/// The JSON of a prepared save: "new" (a player who has just come home for the first time), "mid" (halfway through
/// the story) or "max" (everything at its cap). It is made in a run of the game of its own, in `scratchFolder`.
Result<std::string> MakeStartingSave(ApplicationConfig config, std::string_view kind, const std::string& scratchFolder);

/// Writes a save into the folder, in place of any that is there; an empty one leaves the folder empty.
Status InstallSave(const std::string& folder, const std::string& json);

}  // namespace vask
