#pragma once

#include <cstdint>
#include <vector>

// Which materials are listed where, what they sell for and how many the warehouse takes, for the slot in play.

namespace vask {

struct SozaiData;

inline constexpr int kMaterialCategories = 3;

/// Key items are never sold, stored or dropped.
bool IsKeyItem(const SozaiData& material);

/// Material numbers, in table order.
std::vector<int> ObtainedMaterials(int category);
std::vector<int> SellableMaterials();
std::vector<int> StorableMaterials();

/// Gold for one piece.
int64_t MaterialSellPrice(const SozaiData& material);

/// The most of `held` pieces that can be sold before `gold` would pass its cap.
int MostToSell(int held, int64_t price, int64_t gold);

/// Whether selling for `saleValue` would take `gold` past its cap, so that some of it is lost.
bool SalePassesGoldCap(int64_t gold, int64_t saleValue);

/// How many pieces one press of `step` moves into the warehouse, or out of it.
int AmountToStore(int number, int64_t step);
int AmountToTakeBack(int number, int64_t step);

}  // namespace vask
