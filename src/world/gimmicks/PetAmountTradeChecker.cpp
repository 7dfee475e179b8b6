/*
 * Keeps the object if either total is above its need: with needPetAmount at 10, 11 species suffice
 * and 10 do not.
 */
#include "world/gimmicks/PetAmountTradeChecker.h"

#include "model/save/Current.h"

namespace vask {

bool PetAmountTradeChecker::Stays() {
    const PetCount pets = CurrentSlot().GetPetCount();
    return pets.species > needPetAmount || pets.fusionLevels > needKizunaAmount;
}

}  // namespace vask
