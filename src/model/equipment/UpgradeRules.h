#pragma once

#include <vector>

// The rules of upgrading equipment in the slot in play. A piece is named by its row in the equipment table.

namespace vask {

/// The way in which a piece can be improved next.
enum class UpgradeOffer { None, Materials, Gold };

/// The pieces of one kind that are in the game, in the order in which they are listed.
std::vector<int> SoubiOfKind(int kind);

UpgradeOffer OfferedUpgrade(int soubiNum);

/// The success rate of a try that cannot fail, beyond which more boosters add nothing.
inline constexpr float kCertainUpgradeRate = 100;

/// In percent, from 1 to `kCertainUpgradeRate`.
float UpgradeSuccessRate(int soubiNum, int boosters);
bool HasUpgradeMaterials(int soubiNum);

/// Spends the materials and boosters of one try, which the caller has checked, and says whether it succeeded.
bool TryUpgrade(int soubiNum, int boosters);

bool CanBuyGoldLevel(int soubiNum);
/// Does nothing and gives false unless `CanBuyGoldLevel`.
bool BuyGoldLevel(int soubiNum);

}  // namespace vask
