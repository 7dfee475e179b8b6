#include "model/hero/StepLimit.h"

#include "model/save/HeroSaveData.h"

namespace vask {
namespace {

/// With the whole millions, since the rest starts again from 0 at each of them.
double WayEverWalked(const HeroSaveData& hero) {
    return static_cast<double>(hero.moveDistanceCount) * HeroSaveData::kDistanceUnit + hero.totalMoveDistance;
}

}  // namespace

StepLimit::StepLimit(int steps, const HeroSaveData& hero) : steps_(steps), startedAt_(WayEverWalked(hero)) {}

double StepLimit::Left(const HeroSaveData& hero) const {
    return steps_ - (WayEverWalked(hero) - startedAt_);
}

}  // namespace vask
