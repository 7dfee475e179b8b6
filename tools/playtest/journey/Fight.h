#pragma once

#include <vector>

#include "base/Result.h"
#include "engine/scene/SceneObject.h"

namespace vask {

class BossEnemyCreater;
class Driver;
class Enemy;

/// Whether it is time for a spring or a tonic.
bool IsBadlyHurt();
/// Whether one of the party has fallen.
bool HasPetDown();
/// Whether no ordinary area of the map is above that level, or drops what the weapon lacks.
bool HasOutgrownMap(int64_t safeLevel);
/// The area on this map whose boss grants that rank, if any.
const BossEnemyCreater* FindBossArea(int rank);

/// Picks the hero's fights, and gives up on monsters that he cannot reach or cannot hurt.
class Hunter {
public:
    explicit Hunter(Driver& driver) : driver_(driver) {}

    /// The monster within the weapon's reach that is worth standing for, if any.
    Enemy* FindOpponent() const;
    /// Stands for a moment and lets the hero strike, casting his spell when it is ready.
    Status TradeBlows(Enemy& opponent);
    bool hasGivenUpOn(const Enemy& enemy) const;
    /// A stronger hero may try them all again.
    void Forget() { givenUp_.clear(); }

    /// Goes for a monster up to that level, the hard and near before the easy and far, or waits for one.
    Status Hunt(int64_t safeLevel);
    Status Challenge(const BossEnemyCreater& area);
    /// Walks, but stops as soon as the hero has to fight or heal, or has fallen.
    Status Advance(Vec2 goal, float reach);

private:
    Driver& driver_;
    std::vector<Ref<Enemy>> givenUp_;
    Ref<Enemy> opponent_;
    float secondsOnOpponent_ = 0;
};

}  // namespace vask
