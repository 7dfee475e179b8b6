#pragma once

#include <cstdint>

// How many enemies come, how often, and how a boss mends.

namespace vask {

class Random;

/// From three fifths of the largest wave, rounded up, to all of it.
int RollWaveSize(int maxAmount, Random& random);

/// The share of its period by which a refill may be late, after one more refill.
float GrownRefillDelay(float share);

/// One boss, and one more for each hundred pieces of the material; the remainder is the chance of yet another.
int RollBossCount(int piecesHeld, Random& random);

/// What a boss regains in one go.
int64_t BossRecovery(int64_t maxHP);

/// The level of monsters that keep up with the hero: the hero's own, and a hundred more for each super rebirth.
int64_t LevelKeepingUp(int heroLevel, int superRebirths);

}  // namespace vask
