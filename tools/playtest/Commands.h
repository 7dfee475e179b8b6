#pragma once

#include <vector>

#include "app/Options.h"
#include "base/Result.h"

namespace vask {

std::vector<CommandSyntax> ListCommands();

/// Starts the game, runs the command on it, and quits as closing the window would.
Status RunCommand(const Options& options);

}  // namespace vask
