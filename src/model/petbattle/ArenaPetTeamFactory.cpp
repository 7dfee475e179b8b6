/*
 * Copies the occupied places of a team into a gapless list of fighters, all marked with the given
 * side number and with the owner's id and name left empty.
 */
#include "model/petbattle/ArenaPetTeamFactory.h"

#include <utility>

namespace vask {

std::vector<ArenaPetSnapshot> ArenaPetTeamFactory::CreateFromPetBattleData(const PetBattleData& battleData, int teamId,
                                                                           int maxPetCount) {
    std::vector<ArenaPetSnapshot> fighters;
    // cmp_less compares by value across signedness, so a negative limit gives no fighters instead
    // of wrapping to a huge one.
    for (size_t place = 0; place < PetBattleData::kPlaces && std::cmp_less(place, maxPetCount); ++place) {
        if (const PetBattleUnitData* pet = battleData.Find(place)) fighters.push_back({"", "", teamId, *pet});
    }
    return fighters;
}

}  // namespace vask
