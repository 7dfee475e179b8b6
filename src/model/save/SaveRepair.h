#pragma once

// A save may parse and still be unplayable. These mend what would be used as an index, and leave a sound save as it is.

namespace vask {

struct SaveData;
struct SaveSlot;

/// For every save that was just read: pads short lists, and gives numbers that point outside them their first values.
void RepairSave(SaveData& save);

/// Takes off whatever the tables have no record of. Saves are read before the tables, so this is a step of its own,
/// for when a slot is entered. An empty table judges nothing.
void RepairSlotAgainstTables(SaveSlot& slot);

}  // namespace vask
