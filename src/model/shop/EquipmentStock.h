#pragma once

#include <vector>

// What the two equipment shops sell to the slot in play. Pieces go by their numbers.

namespace vask {

inline constexpr int kWeaponKind = 0;

/// In table order, owned pieces included.
std::vector<int> WeaponsOnSale();
std::vector<int> ArmourOnSale();

enum class PieceOffer { Affordable, TooDear, SoldOut };
PieceOffer OfferOf(int piece);

/// Pays for a piece and puts it on in the current preset. False, with nothing changed, unless it is `Affordable`.
bool BuyAndWear(int piece);

}  // namespace vask
