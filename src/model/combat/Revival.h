#pragma once

// What it costs a fallen hero to rise on the spot.

namespace vask {

inline constexpr int kRevivalItem = 15;
inline constexpr int kRevivalCrystals = 3;  ///< Asked only of a hero without that item.

}  // namespace vask
