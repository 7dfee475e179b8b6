#pragma once

#include <cstdint>

namespace vask {

struct SaveSlot;

/// The slots after the first come to light at story rank 3.
constexpr bool IsAccessorySlotOffered(int slotNum, int storyRank) {
    return slotNum == 0 || storyRank >= 3;
}

/// The gold that opens one of the hero's five accessory slots for good.
int64_t AccessorySlotPrice(int slotNum);

/// Pays for the slot and opens it. With too little gold it is false, and nothing changes.
bool UnlockAccessorySlot(SaveSlot& save, int slotNum);

}  // namespace vask
