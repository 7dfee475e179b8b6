#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>

namespace vask {

/// A process that saves over and over in a folder. Down its pipe go a line with the count in the save that it found at
/// its start, and then a line with each count that it has saved, once the write has finished.
struct Saver {
    pid_t id = 0;
    int pipe = -1;  ///< The reading end, which `KillWhileSaving` closes.
};

/// Kills savers on the folder at random moments across whole writes and starts, with no chance to tidy up, and starts
/// the next one on the same folder each time, as a player whose machine dies over and over would. Each start is the
/// check of the kill before it: it must find the last save that finished or the one in progress, whole, and never a new
/// game, and no file may have been set aside as damaged. It first times a write of the real save here, which needs an
/// engine, and leaves save 1 behind. VASKHOLM_SAVE_KILLS gives the number of kills, and VASKHOLM_SAVE_KILL_SEED repeats
/// a run.
void KillWhileSaving(const std::filesystem::path& folder, const std::function<Saver()>& start);

}  // namespace vask
