#pragma once

#include <optional>
#include <string>

#include "engine/render/Sprite.h"
#include "model/quest/NeedSozaiSet.h"

namespace vask {

/// What a row of the trade screen says.
struct TradeLine {
    Sprite icon;
    std::string text;
    bool isInTheWay = false;  ///< There is too little of this price, or no room for this reward.
};

/// The line for that many trades; none if no table has the thing.
std::optional<TradeLine> DescribeReward(const NeedSozaiSet& reward, int trades);
std::optional<TradeLine> DescribePrice(const NeedSozaiSet& price, int trades);

}  // namespace vask
