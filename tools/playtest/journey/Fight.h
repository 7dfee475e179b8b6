#pragma once

#include "base/Result.h"

namespace vask {

class Driver;
class EnemyCreater;

/// Whether a monster is within the weapon's reach.
bool IsInMelee();
/// Whether it is time to look for a spring.
bool IsBadlyHurt();

/// Stands and lets the hero strike, casting the first spell when it is ready.
Status TradeBlows(Driver& driver);

/// The hardest area up to that level with something to fight, or else the easiest; null on a map without monsters.
const EnemyCreater* ChooseHuntingGround(int64_t safeLevel);
/// Whether no area of the map is above that level.
bool HasOutgrownMap(int64_t safeLevel);
/// Goes for the area's nearest monster, or waits there for one.
Status Hunt(Driver& driver, const EnemyCreater& area);

}  // namespace vask
