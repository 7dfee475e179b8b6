#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "model/quest/NeedSozaiSet.h"

namespace vask {

/// What a trader offers, and the materials that it costs.
struct TradeSet {
    static constexpr size_t kPriceRows = 3;

    Sprite charaSprite;     ///< The trader's portrait, given when the talk ends.
    std::string charaName;  ///< In Japanese.
    NeedSozaiSet targetSet;
    std::vector<NeedSozaiSet> needSetList;

    FIELDS(charaName, targetSet, needSetList)

    /// Raises every amount to at least 1.
    void AmountChecker();

    /// The picture of a material or an item on offer; empty for the other kinds.
    Sprite GetTargetSprite() const;

    /// The prices that count: those among the first `kPriceRows` that are not empty.
    std::vector<NeedSozaiSet> Prices() const;
};

}  // namespace vask
