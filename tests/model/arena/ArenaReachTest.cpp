#include "model/arena/ArenaReach.h"

#include <gmock/gmock.h>

#include "model/table/EnemyCharacter.h"

namespace vask {
namespace {

constexpr int kShooterStyle = 3;

TEST(ArenaReach, AShooterStopsWithinItsRangeAndAFistFighterByItsBody) {
    EnemyCharacter shooter;
    shooter.AtkStyle = kShooterStyle;
    shooter.BulletHani = 6;
    const EnemyCharacter striker;
    const struct {
        const EnemyCharacter& species;
        Vec2 body;
        float share = 0;
        float stop = 0;
    } cases[] = {
        {shooter, {2, 2}, 0.5f, 3},       // the body does not count
        {striker, {2, 2}, 1, 1.65f},      // 1.1 of a radius of 1.5
        {striker, {0, 0}, 0.7f, 0.385f},  // a point still has half a unit of body
        {striker, {4, 2}, 0.5f, 1.1f},
    };
    for (const auto& [species, body, share, stop] : cases) {
        EXPECT_FLOAT_EQ(ArenaStopDistance(species, body, share), stop) << body.x << "x" << body.y;
    }
    EXPECT_FLOAT_EQ(ArenaBodyRadius({4, 2}), 2);
}

}  // namespace
}  // namespace vask
