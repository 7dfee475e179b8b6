#pragma once

#include <cstddef>

namespace vask {

struct SaveSlot;

inline constexpr size_t kUserIdLength = 12;

/// Prepares the installation and the slot in play, each only if it is new, so call it whenever a slot is entered.
/// It writes the id file; the save itself waits for the next `SaveData::Save`.
void FirstInit();

/// Gives a slot that was never played its records, starting equipment and presets.
void PrepareSlot(SaveSlot& slot);

}  // namespace vask
