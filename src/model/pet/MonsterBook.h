#pragma once

#include <vector>

// What the current slot knows of the species, and which of them it takes along.

namespace vask {

struct EnemySaveData;
struct SoubiPreset;

EnemySaveData& CurrentPet(int species);

/// Slain or captured at least once.
bool IsKnownSpecies(const EnemySaveData& record);

/// In table order: the known species, and those that the story has released or is about to.
std::vector<int> ListedSpecies();

/// A pet that already has another slot changes places with this slot's.
void PutPetInSlot(SoubiPreset& preset, int species, int slot);

}  // namespace vask
