#pragma once

// A save may parse and still be unplayable. These mend what would be used as an index, and leave a sound save as it is.

#include <cstdint>
#include <functional>
#include <string_view>
#include <variant>

namespace vask {

struct SaveData;
struct SaveSlot;

/// A saved number that sizes a loop, an index or a curve, or a held amount, with the range that the game can use.
struct BoundedNumber {
    std::string_view name;
    std::variant<int*, int64_t*, float*> number;
    int64_t lowest = 0;
    int64_t highest = 0;
};

/// Every bounded number of the save, the account's and each slot's. A bound that comes from the tables is open until
/// they are read, and is given only when `withTables`. Those of a slot in play are judged by its own records.
void ForEachBoundedNumber(SaveData& save, bool withTables, const std::function<void(const BoundedNumber&)>& visit);
void ForEachBoundedNumber(SaveSlot& slot, bool withTables, const std::function<void(const BoundedNumber&)>& visit);

/// For every save that was just read: pads short lists, and gives numbers that point outside them their first values.
void RepairSave(SaveData& save);

/// Takes off whatever the tables have no record of. Saves are read before the tables, so this is a step of its own,
/// for when a slot is entered. An empty table judges nothing.
void RepairSlotAgainstTables(SaveSlot& slot);

}  // namespace vask
