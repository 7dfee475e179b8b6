/*
 * Builds the text of what the pet has unlocked from its species' parameters and its present level,
 * and keeps it until the next rebuild.
 */
#include "field/pet/PetBuffBehavior.h"

#include "field/pet/Pet.h"
#include "model/pet/PetLevelSystem.h"
#include "model/pet/PetParamsParser.h"
#include "model/table/EnemyCharacter.h"

namespace vask {

void PetBuffBehavior::RebuildUnlockedParamsString() {
    const Pet* pet = object().Get<Pet>();
    // Without a species the former text stays.
    if (!pet || !pet->enemyCharacter) return;
    const int level = PetLevelSystem(pet->GetSaveNumber()).level();
    unlockedParamsCache_ = PetParamsParser::BuildUnlockedParamsString(pet->enemyCharacter->Params, level, "; ");
}

}  // namespace vask
