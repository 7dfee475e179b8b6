/*
 * Works out how much a kill is worth from the material held, then applies that to the save records
 * of the given accessories.
 */
#include "model/accessory/KillCredit.h"

#include <algorithm>

#include "base/math/Random.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

int RollKillCredit() {
    const int held = count(Material::AccessoryKills);
    if (held <= 0) return 1;
    // With 23 held this is 3, or 4 with a chance of 30 %.
    return 1 + held / 10 + (GameRandom::Get().Chance(held % 10 * 0.1) ? 1 : 0);
}

bool CreditKill(std::span<const int> accessories) {
    const auto& table = ResourcesMaster::Get().accessoryTable.All;
    auto& records = CurrentSlot().accessorySaveDataList;
    // Rolled once, so the accessories all get the same credit.
    const auto credit = static_cast<float>(RollKillCredit());

    bool hasLevelled = false;
    for (const int number : accessories) {
        const auto data = std::ranges::find(table, number, &AccessoryData::SaveNumber);
        if (number < 0 || number >= std::ssize(records) || data == table.end()) continue;
        records[number].EnsureInit(data->BaseKills);
        // `|=` still evaluates the right side after a level gain, so the remaining accessories get
        // their kill.
        hasLevelled |= records[number].ApplyKill(credit, data->BaseKills, data->PlusLimit);
    }
    return hasLevelled;
}

}  // namespace vask
