#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vask {

/// How strong the consumable items are.
struct ItemPower {
    static constexpr int kSpHealed = 10;
    static constexpr float kMoveBonus = 5;
    static constexpr float kMoveDistance = 10'000;  ///< Walked before the bonus wears off.
    static constexpr int kShortBossSkip = 30 * 60;  ///< Seconds.
    static constexpr int kMiddleBossSkip = 6 * 60 * 60;
    static constexpr int kLongBossSkip = 24 * 60 * 60;
    static constexpr int64_t kSmallCheque = 999'999'999;
    static constexpr int64_t kLargeCheque = 99'999'999'999;
    static constexpr int kPotionKills = 1'000;
};

/// The numbers of the released items, in the order in which they are listed.
std::vector<int> ListedItems();

/// Puts the item into that shortcut slot, or takes it out if it is there. From another slot, the two change places.
void ToggleShortCut(std::span<int> shortCuts, int slot, int item);

}  // namespace vask
