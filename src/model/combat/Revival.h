#pragma once

// What it costs a fallen hero to rise on the spot.

namespace vask {

inline constexpr int kRevivalItem = 15;
inline constexpr int kRevivalCrystals = 3;  ///< Asked only of a hero without that item.

/// What a fallen hero pays to rise, if he can pay at all.
enum class RevivalPrice { None, Item, Crystals };

/// The item while he holds one; crystals only without it.
RevivalPrice RevivalPriceFor(int itemsHeld, int crystalsHeld);

}  // namespace vask
