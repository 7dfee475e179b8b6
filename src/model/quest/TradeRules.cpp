/*
 * Works out how many trades the current slot can make and takes the payment. TradeCount is the
 * smallest of three limits: the multiplier, the room left for the reward and the materials in
 * hand. RewardAmount and PayForTrades then take that count as given and do not check it again.
 * Handing over the reward is not done here.
 */
#include "model/quest/TradeRules.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/reward/TreasureLootService.h"
#include "model/save/Current.h"

namespace vask {
namespace {

constexpr int kKeyItemCategory = 2;

}  // namespace

std::optional<Holding> RewardHolding(const NeedSozaiSet& reward) {
    const SaveSlot& slot = CurrentSlot();
    const int number = reward.targetNum;
    switch (reward.tradeType) {
        case TreasureType::Sozai:
            // Materials have a cap for each number, whereas items share one cap, and so do pets.
            return Holding{HeldOf(reward), ResourcesMaster::GetSozaiMaxAmount(number)};
        case TreasureType::Item:
            return Holding{slot.useItemDataList.at(number).haveAmount, ResourcesMaster::USE_ITEM_MAX_AMOUNT};
        case TreasureType::Pet:
            return Holding{slot.enemySaveDataList.at(number).getCount, ResourcesMaster::MAX_PET_GOSEI};
        default:
            return std::nullopt;
    }
}

int HeldOf(const NeedSozaiSet& price) {
    return CurrentSlot().sozaiDataList.at(price.targetNum).haveAmount;
}

bool IsTradedSingly(const NeedSozaiSet& reward) {
    using enum TreasureType;
    if (reward.tradeType != Sozai)
        return reward.tradeType == Soubi || reward.tradeType == Acce || reward.tradeType == Magic;
    const SozaiData* sozai = ResourcesMaster::Get().sozaiTable.Find(reward.targetNum);
    // For a material the kind is not enough, so its category decides. A number missing from the
    // table counts as an ordinary material.
    return sozai && sozai->Category == kKeyItemCategory;
}

bool IsStillOnOffer(const NeedSozaiSet& reward) {
    // An ordinary material stays on offer however much is held; a key item goes as soon as one is
    // held.
    if (reward.tradeType == TreasureType::Sozai) return !IsTradedSingly(reward) || HeldOf(reward) <= 0;
    return !TreasureLootService::IsUniqueAndOwned(reward.tradeType, reward.targetNum);
}

int TradeCount(const TradeSet& trade, int64_t multiplier) {
    const NeedSozaiSet& reward = trade.targetSet;
    // A multiplier of zero or less still asks for one trade.
    int trades = IsTradedSingly(reward) ? 1 : std::max(ToInt32(multiplier), 1);
    if (const auto holding = RewardHolding(reward)) {
        // The division drops a trade that would not fit whole: with a cap of 99, 90 held and 4 to
        // a trade, 9 / 4 allows 2. Holding more than the cap can make this negative, which the
        // last line turns into 0.
        trades = std::min(trades, (holding->cap - holding->held) / reward.amount);
    }
    const std::vector<NeedSozaiSet> prices = trade.Prices();
    for (const NeedSozaiSet& price : prices) {
        int64_t cost = 0;  // A material may stand in more than one row.
        // Rows of the same material are added up before dividing. Rows of 3 and 4 cost 7 a trade,
        // so 20 pieces pay for 2 trades; taken row by row, they would seem to pay for 5.
        for (const NeedSozaiSet& row : prices) cost += row.targetNum == price.targetNum ? row.amount : 0;
        trades = std::min(trades, ToInt32(HeldOf(price) / cost));
    }
    return std::max(trades, 0);
}

int RewardAmount(const NeedSozaiSet& reward, int trades) {
    return reward.tradeType == TreasureType::Pet ? trades : ToInt32(int64_t{reward.amount} * trades);
}

void PayForTrades(const TradeSet& trade, int trades) {
    for (const NeedSozaiSet& price : trade.Prices()) {
        // For a count from TradeCount the product fits an int, since it cannot exceed what is
        // held. Rows that share a material are deducted one after the other.
        CurrentSlot().sozaiDataList.at(price.targetNum).DecAmount(price.amount * trades);
    }
}

}  // namespace vask
