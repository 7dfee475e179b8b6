/*
 * Orders the released items for display and edits the shortcut slots that hold their numbers.
 */
#include "model/item/ItemRules.h"

#include <algorithm>

#include "model/ResourcesMaster.h"

namespace vask {
namespace {

constexpr int kNoItem = -1;

}  // namespace

std::vector<int> ListedItems() {
    const UseItemTable& table = ResourcesMaster::Get().useItemTable;
    std::vector<int> numbers;
    for (const UseItemData& item : table.All) {
        if (item.Release != 0) numbers.push_back(item.SaveNumber);
    }
    // Looks a save number up as a row index, so the two must agree in the table. Items with equal
    // `Sort` keep their table order.
    std::ranges::stable_sort(numbers, {}, [&table](int number) { return table.All[number].Sort; });
    return numbers;
}

void ToggleShortCut(std::span<int> shortCuts, int slot, int item) {
    int& chosen = shortCuts[slot];
    if (chosen == item) {
        chosen = kNoItem;
    } else if (const auto present = std::ranges::find(shortCuts, item); present != shortCuts.end()) {
        // Swapping keeps an item from standing in two slots: choosing 7 for the first slot of 3, 7
        // gives 7, 3.
        std::swap(chosen, *present);
    } else {
        chosen = item;
    }
}

}  // namespace vask
