#pragma once

#include <optional>

namespace vask {

struct SaveData;

/// Makes it the slot in play. On its first entry it gets the default name, whatever was typed before.
void EnterSlot(SaveData& save, int slotNum);

/// Replaces the slot with a new one, which may begin with the materials that another slot holds.
void ResetSlot(SaveData& save, int slotNum, std::optional<int> materialSource);

}  // namespace vask
