/*
 * Turns one side of a trade into the picture and words of a row. Both the reward and the price are
 * looked up through NameAndIcon, come back empty if nothing is found, and are then given their
 * amounts for the number of trades. The trade panel uses the result both to draw its rows and, by
 * whether there is one, to decide if it accepts an offer.
 */
#include "world/quest/TradeLine.h"

#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/quest/TradeRules.h"
#include "model/save/Current.h"

namespace vask {
namespace {

// A name of "Herb" with amount 6 and 7 held gives "Herb x 6 (7)".
std::string AmountText(std::string_view name, int64_t amount, int64_t held) {
    return fmt::format("{} x {} ({})", name, amount, held);
}

/// The fusion level after the trades and, for a pet that has one, the present level in brackets.
std::string FusionText(int species, int trades) {
    const EnemySaveData& pet = CurrentSlot().enemySaveDataList.at(species);
    const std::string present = pet.GetPetGoseiText();
    // If the texts are "+3" after the trades and "+1" now, this gives "+3(+1)"; an empty present
    // text leaves the brackets out.
    return pet.GetPetGoseiText(trades) + (present.empty() ? "" : "(" + present + ")");
}

// Takes the name and picture as pointers to member functions, so one body serves each table's
// record type. A null record becomes an empty result.
template <class Record, class Name, class Picture>
std::optional<TradeLine> Named(const Record* record, Name name, Picture picture) {
    if (!record) return std::nullopt;
    return TradeLine{(record->*picture)(), (record->*name)()};
}

std::optional<TradeLine> NameAndIcon(TreasureType type, int number) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    using enum TreasureType;
    switch (type) {
        case Sozai:
            return Named(tables.sozaiTable.Find(number), &SozaiData::sozaiName, &SozaiData::SozaiSprite);
        case Item:
            return Named(tables.useItemTable.Find(number), &UseItemData::itemName, &UseItemData::ItemSprite);
        case Soubi:
            return Named(tables.soubiTable.Find(number), &SoubiData::soubiName, &SoubiData::SoubiSprite);
        case Acce:
            return Named(tables.accessoryTable.Find(number), &AccessoryData::accessoryName,
                         &AccessoryData::AccessorySprite);
        case Magic:
            return Named(tables.magicTable.Find(number), &MagicData::magicName, &MagicData::MagicSprite);
        case Pet:
            return Named(tables.enemyTable.Find(number), &EnemyCharacter::enemyName, &EnemyCharacter::PetIconSprite);
        // Coins have no table to search, so the number is ignored and a line always comes back.
        case ArenaCoin:
            return TradeLine{Sprite::Load("Icon/arena_coin"), LocalizationManager::GetCommon("trade.arenaCoins")};
        // Gold has no line, so the panel refuses an offer that rewards it.
        case Gold:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<TradeLine> DescribeReward(const NeedSozaiSet& reward, int trades) {
    std::optional<TradeLine> line = NameAndIcon(reward.tradeType, reward.targetNum);
    if (!line) return line;
    const int amount = RewardAmount(reward, trades);
    // Only a reward with a holding can be marked as in the way. Coins show their amount without
    // that check, and other rewards keep the bare name.
    if (const std::optional<Holding> holding = RewardHolding(reward)) {
        line->isInTheWay = !holding->HasRoomFor(amount);
        line->text = reward.tradeType == TreasureType::Pet ? line->text + FusionText(reward.targetNum, trades)
                                                           : AmountText(line->text, amount, holding->held);
    } else if (reward.tradeType == TreasureType::ArenaCoin) {
        line->text = AmountText(line->text, amount, CurrentSlot().arenaCoin());
    }
    return line;
}

std::optional<TradeLine> DescribePrice(const NeedSozaiSet& price, int trades) {
    // A price is looked up as a material, whatever its tradeType says.
    std::optional<TradeLine> line = NameAndIcon(TreasureType::Sozai, price.targetNum);
    if (!line) return line;
    // Widened before multiplying: 50,000 x 50,000 is 2,500,000,000, too much for a 32-bit int.
    const int64_t cost = int64_t{price.amount} * trades;
    line->text = AmountText(line->text, cost, HeldOf(price));
    // Holding exactly the cost is enough: 6 held against 6 is not in the way.
    line->isInTheWay = HeldOf(price) < cost;
    return line;
}

}  // namespace vask
