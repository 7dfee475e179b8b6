/*
 * Answers questions about a loadout, looking up set membership in the equipment table.
 */
#include "model/save/SoubiPreset.h"

#include <algorithm>
#include <span>

#include "model/ResourcesMaster.h"

namespace vask {
namespace {

constexpr int kNoSet = -1;

// A number without a record is treated like a piece that belongs to no set.
int SetOf(int soubiNum) {
    const SoubiData* soubi = ResourcesMaster::Get().soubiTable.Find(soubiNum);
    return soubi ? soubi->SetKouka : kNoSet;
}

}  // namespace

bool SoubiPreset::IsSettingPet() const {
    return std::ranges::any_of(setPetList, [](int petNum) { return petNum >= 0; });
}

bool SoubiPreset::IsSettingSoubi(int soubiNum) const {
    return std::ranges::find(setSoubiList, soubiNum) != setSoubiList.end();
}

bool SoubiPreset::IsSetKouka() const {
    const auto armour = std::span(setSoubiList).subspan(1);
    const int set = SetOf(armour.front());
    // The first armour piece names the set that the others must match. Without the `kNoSet` test,
    // five pieces of no set would agree on -1 and earn the bonus.
    return set != kNoSet && std::ranges::all_of(armour, [set](int soubiNum) { return SetOf(soubiNum) == set; });
}

}  // namespace vask
