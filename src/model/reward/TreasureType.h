#pragma once

#include "base/Fields.h"

namespace vask {

/// The kind of a reward: a material, a consumable, equipment, an accessory, a magic, a pet or money.
enum class TreasureType { Sozai, Item, Soubi, Acce, Magic, Pet, Gold, ArenaCoin };

constexpr auto EnumNames(TreasureType) {
    return Names("Sozai", "Item", "Soubi", "Acce", "Magic", "Pet", "Gold", "ArenaCoin");
}

}  // namespace vask
