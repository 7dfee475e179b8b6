/*
 * Picks the materials that have a positive arena coin price and a nonzero Release, and returns
 * their table positions.
 */
#include "model/table/SozaiData.h"

namespace vask {

std::vector<int> SozaiTable::GetArenaShopSozai() const {
    std::vector<int> numbers;
    for (int number = 0; number < Count(); ++number) {
        if (All[number].ArenaCoinValue > 0 && All[number].Release != 0) numbers.push_back(number);
    }
    return numbers;
}

}  // namespace vask
