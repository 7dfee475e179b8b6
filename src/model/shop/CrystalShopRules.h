#pragma once

// The prices and limits of what is sold for crystals. All of it is about the live save and its slot in play.

namespace vask {

struct SozaiData;
struct UseItemData;

/// How a purchase went. Anything but `Bought` has changed nothing.
enum class CrystalSale { Bought, NoneLeftToday, TooFewCrystals, NoRoom };

/// How many more of a limited item the slot may ever buy.
int LifetimePurchasesLeft(int itemNum);

/// What `valueRate` lots of a material cost.
int CrystalPrice(const SozaiData& material, int valueRate);

/// The pieces in `valueRate` lots of `amount` each, at most the largest count that a save holds.
int CrystalLotPieces(int amount, int valueRate);

/// A key item is sold only to those who have never had it.
bool IsOfferedForCrystals(const SozaiData& material);

/// One item at its own price. Only these count towards the daily and the lifetime limit.
CrystalSale BuyItemForCrystals(const UseItemData& item);
CrystalSale BuyItemBundle(int itemNum, int amount, int price);
CrystalSale BuyMaterialForCrystals(int sozaiNum, int amount, int price);

/// Every slot owns the skin from now on, and the one in play wears it.
CrystalSale BuySkinForCrystals(int skinNum, int price);

}  // namespace vask
