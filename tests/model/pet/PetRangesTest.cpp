/*
 * Checks the distances at which a pet attacks, approaches, searches and gives up, as they follow
 * from its body, speed and movement.
 */
#include "model/pet/PetRanges.h"

#include "base/math/Saturate.h"
#include "model/ModelTest.h"
#include "model/combat/BattleStatus.h"

namespace vask {
namespace {

class PetRangesTest : public ModelTest {
protected:
    /// With a body radius of 4.
    PetRanges Roll(int mov, int64_t spd) {
        BattleStatus status;
        // The species and the status both carry a movement value, and they are kept equal here.
        species.Mov = status.mov = mov;
        status.stat(StatusType::SPD) = spd;
        return PetRanges::Roll(species, status, {4, 4});
    }

    EnemyCharacter species;
};

TEST_F(PetRangesTest, ReachGrowsWithSpeedUpToALimit) {
    const PetRanges slow = Roll(20, 999);
    EXPECT_FLOAT_EQ(slow.atkHani, 10.4f);
    EXPECT_FLOAT_EQ(slow.hanaresugiHani, 43);
    EXPECT_LE(slow.approachStopHani, 0.7f * slow.atkHani);
    // 100,000 speed adds 3 to the reach of the slow pet, and the largest possible value adds 10
    // and must not overflow.
    EXPECT_FLOAT_EQ(Roll(20, 100'000).atkHani, 13.4f);
    EXPECT_FLOAT_EQ(Roll(20, kMaxInt64).atkHani, 20.4f);
}

TEST_F(PetRangesTest, ARootedShooterStandsAndUsesItsWholeRange) {
    species.AtkStyle = 3;
    species.BulletHani = 9;
    // With no movement the pet cannot come closer, so it searches and stops at the full 9 of its
    // bullet. The high speed does not widen that.
    const PetRanges rooted = Roll(0, 100'000);
    EXPECT_EQ(rooted.moveHani, 0);
    EXPECT_EQ(rooted.searchHani, 9);
    EXPECT_EQ(rooted.approachStopHani, 9);
    EXPECT_EQ(rooted.hanaresugiHani, 999);
}

}  // namespace
}  // namespace vask
