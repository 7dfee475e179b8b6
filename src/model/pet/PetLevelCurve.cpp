/*
 * Walks the experience curve up from level 1, one level a turn, until the total falls short of the
 * next threshold or the cap is reached.
 */
#include "model/pet/PetLevelCurve.h"

namespace vask {
namespace {

constexpr float kRatePerRebirth = 0.01f;
constexpr int64_t kExtraExpPerLevel = 5;
constexpr int kLastGrowingLevel = 199;

}  // namespace

PetLevelProgress PetLevelCurve::ProgressAt(HugeExp totalExp, int maxLevel) const {
    // Single precision lies just below 1.05, so a round total such as 100 + 115 does reach its level.
    const float rate = EXP_RATE + kRatePerRebirth * static_cast<float>(sengiCount);
    const HugeExp firstStep = HugeExp::FromLong(firstExpAmount);

    PetLevelProgress progress{.level = 1, .step = firstStep, .nextTotal = firstStep};
    // With a first amount of 100 and no rebirths, the second step is 100 * 1.05 + 5 * 2 = 115, so
    // a total of 215 reaches level 3.
    while (progress.level < maxLevel && totalExp >= progress.nextTotal) {
        ++progress.level;
        // From level 200 on the step stays what it was at 199, and the thresholds rise evenly.
        if (progress.level <= kLastGrowingLevel) {
            const HugeExp extra = HugeExp::FromLong(kExtraExpPerLevel * progress.level);
            progress.step = HugeExp::Add(HugeExp::Mul(progress.step, rate), extra);
        }
        progress.nextTotal = HugeExp::Add(progress.nextTotal, progress.step);
    }
    return progress;
}

}  // namespace vask
