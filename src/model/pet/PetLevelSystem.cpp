/*
 * Caches the level, step and next threshold of one pet, derived from the experience in the current
 * slot. The record is looked up again on each use, so no pointer into the slot is kept. New
 * experience goes into the record first, and the curve is walked again only when the saved total
 * reaches the cached threshold.
 */
#include "model/pet/PetLevelSystem.h"

#include <utility>

#include "base/text/FormatText.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {
namespace {

const EnemyCharacter* FindSpecies(int saveNumber) {
    return ResourcesMaster::Get().enemyTable.Find(saveNumber);
}

/// Null unless both the table and the slot know the species.
EnemySaveData* FindPet(int saveNumber) {
    auto& pets = CurrentSlot().enemySaveDataList;
    // Being in the species table is not enough to index the slot's list, which has a size of its
    // own.
    if (!FindSpecies(saveNumber) || std::cmp_greater_equal(saveNumber, pets.size())) return nullptr;
    return &pets[static_cast<size_t>(saveNumber)];
}

HugeExp TotalExp(const EnemySaveData& pet) {
    return HugeExp(pet.petExpM, pet.petExpE);
}

int MaxLevel(const EnemySaveData& pet) {
    return ResourcesMaster::GetPetMaxLevel(pet.getCount);
}

}  // namespace

PetLevelSystem::PetLevelSystem(int saveNumber) : saveNumber_(saveNumber) {
    CalcPetLevel_Huge();
}

bool PetLevelSystem::AddPetExp(HugeExp addExp) {
    EnemySaveData* pet = FindPet(saveNumber_);
    if (!pet || addExp.isZero()) return false;
    pet->AddPetExpHuge(addExp);

    // The cap moves with captures and materials. Most kills stop here, short of walking the curve.
    isMaxLevel_ = level() >= MaxLevel(*pet);
    // Experience saved while at the cap counts as soon as the cap rises, so even a small gain can
    // then lift the pet several levels. The threshold is that of the last walk; a changed rebirth
    // count enters it only with the next `CalcPetLevel_Huge`.
    if (isMaxLevel_ || TotalExp(*pet) < progress_.nextTotal) return false;

    const int before = level();
    return CalcPetLevel_Huge() > before;
}

int PetLevelSystem::CalcPetLevel_Huge() {
    // Without a pet the cached values stay as they are. For a new object that means level 1 with
    // the cap flag set, so `GetNextNeedExpString` gives dashes.
    if (const EnemySaveData* pet = FindPet(saveNumber_)) {
        const PetLevelCurve curve{FindSpecies(saveNumber_)->FirstExpAmount, pet->sengiCount};
        const int maxLevel = MaxLevel(*pet);
        progress_ = curve.ProgressAt(TotalExp(*pet), maxLevel);
        isMaxLevel_ = level() >= maxLevel;
    }
    return level();
}

std::string PetLevelSystem::GetLevelString() const {
    return FormatText("Lv.{0}", level());
}

std::string PetLevelSystem::GetNextNeedExpString() const {
    const EnemySaveData* pet = FindPet(saveNumber_);
    if (!pet || isMaxLevel_) return "---";
    const HugeExp needed = HugeExp::Sub(progress_.nextTotal, TotalExp(*pet));
    return needed.ToPrettyText(LocalizationManager::IsJapanese());
}

}  // namespace vask
