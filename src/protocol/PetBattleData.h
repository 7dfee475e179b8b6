#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/Fields.h"

namespace vask {

/// One pet of a pet-battle team, with the stats it had when its owner sent the team.
struct PetBattleUnitData {
    int saveNumber = 0;  ///< The species; below 0 in an empty place.
    int level = 0;
    int sengi = 0;  ///< Pet rebirths.
    int64_t vit = 0;
    int64_t atk = 0;
    int64_t intelligence = 0;
    int64_t def = 0;
    int64_t mdef = 0;
    int64_t spd = 0;
    int64_t luk = 0;
    int mov = 0;
    float actionTime = 0;
    int attribute = 0;
    bool isIntCharacter = false;
    float myBulletSize = 0;
    float hpRate01 = 1;  ///< The share of its maximum HP with which it starts a fight.

    FIELDS(saveNumber, level, sengi, vit, atk, intelligence, def, mdef, spd, luk, mov, actionTime, attribute,
           isIntCharacter, myBulletSize, hpRate01)
};

/// A pet-battle team. An empty place travels as `null`.
struct PetBattleData {
    static constexpr size_t kPlaces = 5;

    std::array<std::optional<PetBattleUnitData>, kPlaces> pets;

    /// The pet in that place, or a null pointer when the place is empty.
    const PetBattleUnitData* Find(size_t place) const {
        if (place >= kPlaces || !pets[place] || pets[place]->saveNumber < 0) return nullptr;
        return &*pets[place];
    }

    FIELDS(pets)
};

}  // namespace vask
