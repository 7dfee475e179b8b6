#pragma once

#include <vector>

#include "model/save/SaveSlot.h"

namespace vask {

/// A potion that multiplies the experience of a number of kills.
struct ExpPotion {
    int itemNumber;
    int SaveSlot::*killsLeft;
    int factor;
    const char* wornOffKey;  ///< In the common string table.
};

/// What the potions did for one kill.
struct ExpPotionUse {
    int factor = 1;  ///< Those of several potions add up.
    std::vector<ExpPotion> wornOff;
};

/// Adds one bottle's kills to what is left of a potion, up to the most that the save holds.
void DrinkExpPotion(int& killsLeft);

/// Takes one kill from each potion in effect.
ExpPotionUse UseExpPotions(SaveSlot& slot);

}  // namespace vask
