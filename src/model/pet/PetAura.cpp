/*
 * Turns each pet's parameter column into the effects unlocked at its level and folds them into one
 * total. The level is worked out from the saved experience on each call, the column is filtered by
 * it, and the remaining text goes through the accessory parser.
 */
#include "model/pet/PetAura.h"

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/accessory/AccessoryEffectRegistry.h"
#include "model/pet/PetLevelSystem.h"
#include "model/pet/PetParamsParser.h"

namespace vask {
namespace {

void AddEffects(AccessoryEffects& sum, const AccessoryEffects& more) {
    // Widened to 64 bits so that the addition itself cannot overflow before `ToInt32` narrows it.
    for (const auto& [stat, amount] : more.flat) sum.flat[stat] = ToInt32(int64_t{sum.flat.Get(stat)} + amount);
    // Coefficients add up and do not compound: 0.1 and 0.2 from two pets make 0.3.
    for (const auto& [stat, coefficient] : more.mult) sum.mult[stat] += coefficient;
    for (const auto& [stat, coefficient] : more.final) sum.final[stat] += coefficient;
    sum.movAdd = ToInt32(int64_t{sum.movAdd} + more.movAdd);
    for (const auto& [key, amount] : more.misc) sum.misc[key] += amount;
}

}  // namespace

AccessoryEffects SumPetAuras(std::span<const int> party) {
    AccessoryEffects sum;
    for (const int petNum : party) {
        const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(petNum);
        if (!species) continue;
        const int level = PetLevelSystem(petNum).level();
        const std::string unlocked = PetParamsParser::BuildUnlockedParamsString(species->Params, level, "; ");
        AddEffects(sum, AccessoryEffectRegistry::ParseParams(unlocked, "Pet=" + species->enemyName()));
    }
    return sum;
}

}  // namespace vask
