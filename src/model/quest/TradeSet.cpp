/*
 * Readies a trader's offer for TradeRules and the screen: it corrects the amounts, picks the rows
 * that must be paid and finds the picture. AmountChecker must run before the amounts reach
 * TradeCount, which divides by them.
 */
#include "model/quest/TradeSet.h"

#include <algorithm>

#include "model/ResourcesMaster.h"

namespace vask {

void TradeSet::AmountChecker() {
    targetSet.amount = std::max(targetSet.amount, 1);
    for (NeedSozaiSet& price : needSetList) price.amount = std::max(price.amount, 1);
}

Sprite TradeSet::GetTargetSprite() const {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    if (targetSet.tradeType == TreasureType::Sozai) {
        // A number that the table lacks falls through to the empty sprite below.
        if (const SozaiData* sozai = tables.sozaiTable.Find(targetSet.targetNum)) return sozai->SozaiSprite();
    } else if (targetSet.tradeType == TreasureType::Item) {
        if (const UseItemData* item = tables.useItemTable.Find(targetSet.targetNum)) return item->ItemSprite();
    }
    return {};
}

std::vector<NeedSozaiSet> TradeSet::Prices() const {
    std::vector<NeedSozaiSet> prices = needSetList;
    // The cut comes before the removal, so an empty row uses up its place: rows numbered 4, -1, 7,
    // 9 give 4 and 7, not 9. Both work on a copy and leave the offer as it was.
    if (prices.size() > kPriceRows) prices.resize(kPriceRows);
    std::erase_if(prices, [](const NeedSozaiSet& price) { return price.targetNum < 0; });
    return prices;
}

}  // namespace vask
