#pragma once

#include <string>

#include "model/shop/CrystalShopRules.h"

namespace vask {

/// Rings up a sale, or says why there was none. True if there was one.
bool AnnounceSale(CrystalSale sale);

/// The line of a row that tells how many the player has.
std::string HeldText(int amount);

}  // namespace vask
