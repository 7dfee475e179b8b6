/*
 * Answers the presence check with one fresh draw against `rate`.
 */
#include "world/chests/ArenaKey_TreasureRate.h"

#include "base/math/Random.h"

namespace vask {

bool ArenaKey_TreasureRate::Stays() {
    return GameRandom::Get().Chance(rate);
}

}  // namespace vask
