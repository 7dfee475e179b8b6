#pragma once

#include <string>
#include <vector>

#include "model/reward/TreasureSet.h"

namespace vask {

/// The weighted draw among reward candidates, and how its chances are shown.
class TreasureSetLottery {
public:
    /// Each candidate's chance from 0 to 1; empty when none has a positive weight.
    static std::vector<float> BuildNormalizedProbs(const std::vector<TreasureSet>& sets);

    /// -1 for an empty list.
    static int DrawIndex(const std::vector<float>& normalized);

    static std::string ToPercentString(float probability);

    /// A key of the common table. Among many candidates every chance is small, so it is weighed by `totalAmount`.
    static std::string ToRarityLabel(float probability, int totalAmount);
};

}  // namespace vask
