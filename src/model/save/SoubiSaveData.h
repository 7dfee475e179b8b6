#pragma once

#include <string>

#include "base/Fields.h"

namespace vask {

/// Whether a slot owns one piece of equipment, and how far it is upgraded.
struct SoubiSaveData {
    int getBoolInt = 0;  ///< 1 when owned.
    int starRank = 0;
    int bgRank = 0;      ///< The frame of its icon.
    int plusAmount = 0;  ///< Upgrade level.
    bool isF = false;    ///< Favourite.
    int goldLevel = 0;

    FIELDS(getBoolInt, starRank, bgRank, plusAmount, isF, goldLevel)

    /// "+3"; empty at level 0.
    std::string GetPlusAmountText() const;
    std::string GetGoldLevelAmountText() const;

    bool IsMax() const;
    bool IsGoldKyokaMax() const;
};

}  // namespace vask
