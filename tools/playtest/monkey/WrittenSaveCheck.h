#pragma once

#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/Result.h"

namespace vask {

/// Keeps each save as the game hands it to its writer, and checks that the files on the disk hold it once it is
/// written: the main save the last one handed over, and the backup the one written before that. The game is not held
/// up for it while the writer may still be at work, unless a save is overdue.
class WrittenSaveCheck : public Tracked {
public:
    /// A save is overdue this long after it was handed over, on the player's watch.
    static constexpr double kPatienceSeconds = 2;

    /// Starts from the files as they are. Make it once the game has started, so that it hears of each save after
    /// the game has stamped it.
    explicit WrittenSaveCheck(std::string folder);

    /// Fails when a save has been written otherwise than it was handed over; does nothing when none was.
    Status Check();

private:
    Status CheckWritten(const std::string& main);
    Result<std::string> Read(const std::string& file) const;

    std::string folder_;
    std::vector<std::string> handedOver_;  ///< Since the last check that found them written, oldest first.
    double firstHandedOverAt_ = 0;
    std::string mainOnDisk_;  ///< As that check found it; empty for none.
};

}  // namespace vask
