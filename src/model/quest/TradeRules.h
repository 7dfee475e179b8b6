#pragma once

#include <cstdint>
#include <optional>

#include "model/quest/TradeSet.h"

// What the slot in play can trade.

namespace vask {

/// How much of something is held, and how much may be.
struct Holding {
    int held = 0;
    int cap = 0;

    bool HasRoomFor(int64_t amount) const { return held + amount <= cap; }
};

/// None for the kinds of reward that no cap holds back.
std::optional<Holding> RewardHolding(const NeedSozaiSet& reward);

/// How many pieces of a price's material the hero carries.
int HeldOf(const NeedSozaiSet& price);

/// Equipment, accessories, magic and key items change hands once, whatever the multiplier.
bool IsTradedSingly(const NeedSozaiSet& reward);

/// False once the hero has all that he can have of a unique reward, or holds the key item.
bool IsStillOnOffer(const NeedSozaiSet& reward);

/// The most trades, up to `multiplier`, that the hero can both pay for and carry away. Every amount must be at least 1.
int TradeCount(const TradeSet& trade, int64_t multiplier);

/// What that many trades yield. Pets come one to a trade.
int RewardAmount(const NeedSozaiSet& reward, int trades);

void PayForTrades(const TradeSet& trade, int trades);

}  // namespace vask
