/*
 * Works out a pet's level from the record handed in, not from the current slot, on the same curve
 * that `PetLevelSystem` uses.
 */
#include "model/petbattle/ArenaPetLevelCalculator.h"

#include "model/ResourcesMaster.h"
#include "model/pet/PetLevelCurve.h"
#include "model/save/EnemySaveData.h"

namespace vask {

int ArenaPetLevelCalculator::CalcLevelFromEnemySaveData(int saveNumber, const EnemySaveData& esd) {
    const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(saveNumber);
    if (!species) return 1;
    const PetLevelCurve curve{species->FirstExpAmount, esd.sengiCount};
    // The cap follows the record's own capture count, so experience beyond it adds no level.
    return curve.ProgressAt(HugeExp(esd.petExpM, esd.petExpE), ResourcesMaster::GetPetMaxLevel(esd.getCount)).level;
}

}  // namespace vask
