/*
 * Looks up what an accessory slot costs and unlocks it against the save's gold.
 */
#include "model/accessory/AccessorySlots.h"

#include <array>

#include "model/save/SaveSlot.h"

namespace vask {

int64_t AccessorySlotPrice(int slotNum) {
    static constexpr std::array<int64_t, SoubiPreset::kSlots> kPrices{0, 10'000, 60'000, 400'000, 3'000'000};
    // Indexes the table directly, so `slotNum` must lie between 0 and `kSlots` - 1.
    return kPrices[slotNum];
}

bool UnlockAccessorySlot(SaveSlot& save, int slotNum) {
    const int64_t price = AccessorySlotPrice(slotNum);
    // Checked before anything is written.
    if (save.gold() < price) return false;
    save.heroSaveData.accessoryUnlockList[slotNum] = true;
    save.DecGold(price);
    return true;
}

}  // namespace vask
