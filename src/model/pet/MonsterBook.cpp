/*
 * Reads the current slot's species records to decide what the book lists, and edits the party of a
 * preset.
 */
#include "model/pet/MonsterBook.h"

#include <algorithm>

#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

EnemySaveData& CurrentPet(int species) {
    return CurrentSlot().enemySaveDataList[species];
}

bool IsKnownSpecies(const EnemySaveData& record) {
    return record.deathCount > 0 || record.getCount > 0;
}

std::vector<int> ListedSpecies() {
    const EnemyTable& table = ResourcesMaster::Get().enemyTable;
    std::vector<int> listed;
    for (int number = 0; number < table.Count(); ++number) {
        const int release = table.All[number].Release;
        // A release of 5 lists the species from story rank 4 on. With zero or less, only a kill or
        // a capture lists it.
        const bool isReleased = release > 0 && CurrentHero().storyRank >= release - 1;
        if (isReleased || IsKnownSpecies(CurrentPet(number))) listed.push_back(number);
    }
    return listed;
}

void PutPetInSlot(SoubiPreset& preset, int species, int slot) {
    auto& party = preset.setPetList;
    // The old occupant has to move before the slot is overwritten. With {4, 7, 9}, putting 9 in
    // slot 0 gives {4, 7, 4} and then {9, 7, 4}; a species not yet in the party simply replaces
    // the occupant.
    if (const auto held = std::ranges::find(party, species); held != party.end()) *held = party.at(slot);
    party.at(slot) = species;
}

}  // namespace vask
