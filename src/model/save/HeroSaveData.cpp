/*
 * Answers questions about the hero's pets and distance, and converts old whole-number experience
 * into mantissa and exponent pairs by climbing the old curve from level 1.
 */
#include "model/save/HeroSaveData.h"

#include <algorithm>

#include "base/math/Saturate.h"

namespace vask {
namespace {

/// Where a total of experience stands on the old whole-number curve.
struct OldProgress {
    int level = 1;
    int64_t inLevel = 0;
    int64_t need = 100;
};

// With no super rebirths the first need is 100 and the second is 105 + 10 = 115, so a total of 150
// ends at level 2 with 50 in hand.
OldProgress ClimbOldCurve(int64_t total, int superRebirths, int maxLevel) {
    const double growth = 1.05 + 0.01 * std::max(superRebirths, 0);
    OldProgress progress{.inLevel = total};
    for (int64_t step = 10; progress.level < maxLevel && progress.inLevel >= progress.need; step += 5) {
        progress.inLevel -= progress.need;
        ++progress.level;
        // A need that saturates is more than can be left, which ends the climb.
        progress.need = SaturatingAdd(ToInt64(growth * static_cast<double>(progress.need)), step);
    }
    return progress;
}

}  // namespace

bool HeroSaveData::SetPetBool(int petNum) const {
    const auto& pets = GetCurrentPreset().setPetList;
    return std::ranges::find(pets, petNum) != pets.end();
}

int64_t HeroSaveData::GetTotalMoveDistance() const {
    // Widened before multiplying, as an int would overflow from 2,148 units on.
    return SaturatingAdd(int64_t{moveDistanceCount} * kDistanceUnit, ToInt64(totalMoveDistance));
}

void HeroSaveData::MigrateExpFormatIfNeeded_RebuildProgress(int maxHeroLevel) {
    if (expFormatVersion > 0) return;

    const int64_t total = std::max<int64_t>(totalExp, 0);
    const OldProgress progress = ClimbOldCurve(total, superTenseiCount, maxHeroLevel);
    slotDisplayLevel = progress.level;
    totalExpM = static_cast<double>(total);
    inLevelExpM = static_cast<double>(progress.inLevel);
    // At the highest level there is no next goal, which is stored as 0.
    nextExpM = progress.level < maxHeroLevel ? static_cast<double>(progress.need) : 0;
    // With exponents of 0, the mantissas hold the plain numbers.
    totalExpE = inLevelExpE = nextExpE = 0;
    expFormatVersion = 1;
}

}  // namespace vask
