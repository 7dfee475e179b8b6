/*
 * Hands `PresenceCheck` the answer of `SetPetBool` for `petNumber`; true keeps the object.
 */
#include "world/gimmicks/TakePetChecker.h"

#include "model/save/Current.h"

namespace vask {

bool TakePetChecker::Stays() {
    return CurrentHero().SetPetBool(petNumber);
}

}  // namespace vask
