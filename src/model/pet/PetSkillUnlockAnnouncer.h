#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vask {

/// Words what a pet has learnt by gaining levels.
class PetSkillUnlockAnnouncer {
public:
    /// One message for each level above `prevLevel` and up to `newLevel` that unlocks effects, lowest first.
    /// The effects show as they would on an accessory of `displayScaleLevel`.
    static std::vector<std::string> BuildUnlockMessages(std::string_view csvParams, int prevLevel, int newLevel,
                                                        int displayScaleLevel);
};

}  // namespace vask
