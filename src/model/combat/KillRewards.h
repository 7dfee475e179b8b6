#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/HugeExp.h"
#include "model/Material.h"

// What a slain enemy leaves to the slot in play.

namespace vask {

struct EnemyCharacter;

inline constexpr float kGoldDropChance = 0.3f;

/// The experience that an enemy of that level is worth.
HugeExp KillExp(const EnemyCharacter& species, int64_t level);
/// That with the flat bonus: what the hero is granted.
HugeExp HeroKillExp(HugeExp killExp);
/// What the party has to share.
HugeExp PetKillExp(HugeExp heroKillExp);

/// One pick-up.
struct MaterialDrop {
    int number = 0;
    int amount = 1;

    bool operator==(const MaterialDrop&) const = default;
};

/// The material, if any, that every species gives for this roll from 0 to 1.
std::optional<Material> RareDrop(double roll);

/// `dropChance` is the hero's chance for each percent of the species' drop rate. `tripledOnMap` counts the tripled
/// drops, of which one visit to a map has only so many.
std::vector<MaterialDrop> RollDrops(const EnemyCharacter& species, bool isOverKilled, float dropChance,
                                    int& tripledOnMap);

/// The chance of the species' table drops before the hero's multiplier, as the monster book shows it.
float BaseDropChance(const EnemyCharacter& species);

/// The chance of a capture before the hero's multiplier.
float BaseCaptureChance(const EnemyCharacter& species);

/// Rolls a capture, if one is possible, and writes it and the items that it used up into the slot.
bool TryCapture(int speciesNum, float chance);

}  // namespace vask
