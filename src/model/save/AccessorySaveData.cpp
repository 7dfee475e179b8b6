/*
 * Levels an accessory by spending kills against a goal that is worked out anew at each level.
 */
#include "model/save/AccessorySaveData.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/accessory/KillsForNextLevel.h"

namespace vask {

void AccessorySaveData::EnsureInit(int baseKills) {
    level = std::max(level, 1);
    if (need <= 0) need = KillsForNextLevel(level, baseKills);
}

bool AccessorySaveData::ApplyKill(float amount, int baseKills, int levelCap) {
    const int lastLevel = levelCap > 0 ? levelCap : kMaxInt32;
    if (level >= lastLevel) return false;

    const int levelBefore = level;
    if (amount > 0) progress += amount;
    // Surplus kills carry over, so one call can gain several levels. EnsureInit has to come first,
    // because a need of 0 would grant a level for no kills.
    while (level < lastLevel && progress >= static_cast<float>(need)) {
        progress -= static_cast<float>(need);
        need = KillsForNextLevel(++level, baseKills);
    }
    return level > levelBefore;
}

float AccessorySaveData::Progress01() const {
    return need > 0 ? std::clamp(progress / static_cast<float>(need), 0.0f, 1.0f) : 0;
}

}  // namespace vask
