#pragma once

#include "app/ApplicationConfig.h"
#include "app/Options.h"
#include "base/Result.h"

namespace vask {

/// Plays `--minutes` minutes of the player's watch of random moves, from the save that the game finds or from a
/// prepared one (`--from`), and checks after each move that nothing is left stuck, frozen or wrong in the save. A
/// failure tells the seed and the move, and the command that repeats it.
Status RunMonkey(ApplicationConfig config, const Options& options);

}  // namespace vask
