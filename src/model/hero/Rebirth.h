#pragma once

// The rules of the two rebirths, for the slot in play. The hero's own object takes the level back to 1.

namespace vask {

inline constexpr int kSuperRebirthLevel = 200;

enum class RebirthState {
    Ready,
    LevelTooLow,
    Exhausted,  ///< The count is at its limit.
    Surpassed,  ///< A super rebirth has closed ordinary rebirth for good.
};

RebirthState RebirthStateAt(int level);
RebirthState SuperRebirthStateAt(int level);

/// Each counts one more and takes back the allocated stat points.
void RecordRebirth();
void RecordSuperRebirth();

}  // namespace vask
