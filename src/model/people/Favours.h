#pragma once

#include <cstdint>

namespace vask {

constexpr int kCrystalGift = 30;
constexpr int kStargazerGiftRank = 6;
constexpr int kSmithPresent = 40;  ///< A row of the equipment table.
constexpr int64_t kSmithPresentTries = 10'000;
constexpr int64_t kWarehousePrice = 100'000'000;
constexpr int64_t kGoldGatePrice = 10'000'000'000;

}  // namespace vask
