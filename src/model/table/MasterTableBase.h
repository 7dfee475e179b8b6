#pragma once

#include <string_view>
#include <vector>

#include "base/Result.h"

namespace vask {

/// The records of one read-only table. A record's position is its number, here and in the arrays of a save slot.
/// A record is any type with a `FIELDS` list, whose names are the columns.
template <class T>
class MasterTableBase {
public:
    std::vector<T> All;

    /// Replaces the records with those of an enciphered asset, named without its extension. The error names the table,
    /// line and column; the records before a faulty row stay.
    Status Load(std::string_view filePath);

    /// For a number that may be out of range; null if it is.
    const T* Find(int number) const { return number >= 0 && number < Count() ? &All[number] : nullptr; }

    int Count() const { return static_cast<int>(All.size()); }
};

}  // namespace vask
