#include "model/save/Kiroku.h"

#include <algorithm>

#include "model/save/SaveSlot.h"

namespace vask {
namespace {

/// Raises each field of `best` to at least the same field of `other`.
void KeepLarger(Kiroku& best, const Kiroku& other) {
    best.ForEachField([&]<class T>(std::string_view name, T& largest) {
        other.ForEachField([&]<class U>(std::string_view otherName, const U& value) {
            if constexpr (std::is_same_v<T, U>) {
                if (name == otherName) largest = std::max(largest, value);
            }
        });
    });
}

}  // namespace

Kiroku Kiroku::GetMaxKirokuFromSlots(std::span<const SaveSlot> slots) {
    Kiroku best;
    for (const SaveSlot& slot : slots) KeepLarger(best, slot.kiroku);
    return best;
}

}  // namespace vask
