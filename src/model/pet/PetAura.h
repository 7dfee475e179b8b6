#pragma once

#include <span>

#include "model/accessory/AccessoryEffects.h"

namespace vask {

/// Adds up the effects that these pets of the current slot have unlocked. A number that names no species, such as
/// that of an empty place, adds nothing.
AccessoryEffects SumPetAuras(std::span<const int> party);

}  // namespace vask
