/*
 * Derives a pet's walking speed and field distances from its species, its status and the size of
 * its body. The order of the steps matters: for a pet that does not shoot, the body radius feeds
 * the attack range and that feeds the sight range, while the stop distance and the leash build on
 * those results.
 */
#include "model/pet/PetRanges.h"

#include <algorithm>
#include <cmath>

#include "model/combat/BattleStatus.h"
#include "model/combat/MoveTuning.h"
#include "model/table/EnemyCharacter.h"

namespace vask {
namespace {

constexpr float kLeashSlack = 30;
constexpr float kImmobileLeash = 999;

/// A quick pet reaches a unit further at SPD 1000 and at each tenfold of it.
float ReachBonus(int64_t spd) {
    // SPD 1000 gives 3 - 2 = 1 and 10000 gives 2, up to 10. The lower limit also keeps zero and
    // negative values away from the logarithm.
    return spd >= 1000 ? std::min(std::log10(static_cast<float>(spd)) - 2, 10.0f) : 0;
}

}  // namespace

PetRanges PetRanges::Roll(const EnemyCharacter& species, const BattleStatus& status, Vec2 bodySize) {
    PetRanges ranges;
    const float move = MoveTuning::WalkSpeed(species.Mov);
    ranges.currentMove = move;
    ranges.damageHani = MoveTuning::BodyRadius(bodySize);
    if (species.IsShooter()) {
        ranges.atkHani = ranges.searchHani = species.BulletHani;
    } else {
        ranges.atkHani = ranges.damageHani * MoveTuning::addAtkHaniRate + std::min(move / 10, 10.0f) + 5 +
                         ReachBonus(status.stat(StatusType::SPD));
        ranges.searchHani = ranges.atkHani * MoveTuning::addAtkSearchRate;
    }
    const bool canWalk = status.mov != 0;
    ranges.moveHani = canWalk ? MoveTuning::WanderRadius(move) : 0;
    // A pet that cannot walk has no stop distance drawn; it gets its full attack range.
    ranges.approachStopHani = canWalk ? MoveTuning::DrawStopDistance(ranges.atkHani) : ranges.atkHani;
    ranges.hanaresugiHani = move != 0 ? ranges.searchHani + kLeashSlack : kImmobileLeash;
    return ranges;
}

}  // namespace vask
