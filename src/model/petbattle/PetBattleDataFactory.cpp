/*
 * Builds a team out of one of the current hero's presets. Each place holds a species number, which
 * is looked up both in the enemy table and in the slot's pet records; the record gives the level,
 * and level and sengiCount give the battle figures. The team therefore carries finished figures,
 * not a reference to the save. A place that cannot be resolved stays empty and does not stop the
 * others.
 */
#include "model/petbattle/PetBattleDataFactory.h"

#include <utility>

#include "model/ResourcesMaster.h"
#include "model/combat/BattleStatus.h"
#include "model/petbattle/ArenaPetLevelCalculator.h"
#include "model/save/Current.h"

namespace vask {
namespace {

std::optional<PetBattleUnitData> MakeUnit(int saveNumber) {
    const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(saveNumber);
    const auto& pets = CurrentSlot().enemySaveDataList;
    // Table and save list are separate, so a number must be known to both. The size test alone
    // lets a negative number pass, since cmp_greater_equal compares by value; the cast below
    // relies on the table lookup having refused it.
    if (!species || std::cmp_greater_equal(saveNumber, pets.size())) return std::nullopt;

    const EnemySaveData& pet = pets[static_cast<size_t>(saveNumber)];
    const int level = ArenaPetLevelCalculator::CalcLevelFromEnemySaveData(saveNumber, pet);
    const BattleStatus status = species->MakePetStatus(level, pet.sengiCount);
    // hpRate01 is not set here and keeps its default. Designated initializers must follow the
    // order in which the fields are declared.
    return PetBattleUnitData{.saveNumber = saveNumber,
                             .level = level,
                             .sengi = pet.sengiCount,
                             .vit = status.stat(StatusType::VIT),
                             .atk = status.stat(StatusType::ATK),
                             .intelligence = status.stat(StatusType::INT),
                             .def = status.stat(StatusType::DEF),
                             .mdef = status.stat(StatusType::M_DEF),
                             .spd = status.stat(StatusType::SPD),
                             .luk = status.stat(StatusType::LUK),
                             .mov = status.mov,
                             .actionTime = status.actionTime,
                             .attribute = status.attribute,
                             .isIntCharacter = status.isIntCharacter,
                             .myBulletSize = status.myBulletSize};
}

}  // namespace

PetBattleData PetBattleDataFactory::CreateFromCurrentSave(int presetNum) {
    PetBattleData team;
    const auto& presets = CurrentHero().soubiPresets;
    // An index outside the presets returns the team as constructed, before anything is indexed.
    if (presetNum < 0 || std::cmp_greater_equal(presetNum, presets.size())) return team;
    const auto& species = presets[static_cast<size_t>(presetNum)].setPetList;
    // The same index is used on both sides, which is what keeps a pet in its place. The preset's
    // list is read without a check, so it must have at least kPlaces entries.
    for (size_t place = 0; place < PetBattleData::kPlaces; ++place) team.pets[place] = MakeUnit(species[place]);
    return team;
}

}  // namespace vask
