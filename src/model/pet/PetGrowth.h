#pragma once

#include <cstdint>

// Seeds and rebirth: what the player can spend on a pet of the current slot. A stat is its place in `seedRateList`.

namespace vask {

struct EnemySaveData;

inline constexpr int kSeedResetCrystals = 1;
inline constexpr int kPetRebirthLevel = 200;
inline constexpr int kPetRebirthPrice = 1;

/// As much of `step` as the stat's cap and the seeds in hand allow.
int UsableSeeds(const EnemySaveData& pet, int stat, int64_t step);
void FeedSeeds(EnemySaveData& pet, int stat, int64_t step);
/// Gives the stat's bonus back as seeds, as many as the player can carry; the rest stays on the pet. Returns the seeds
/// given back.
int RefundSeeds(EnemySaveData& pet, int stat);

/// Whether the pet has grown far enough. The price is another matter.
bool IsReadyForRebirth(const EnemySaveData& pet, int level);
bool CanPayForPetRebirth();
void RebirthPet(EnemySaveData& pet);

}  // namespace vask
