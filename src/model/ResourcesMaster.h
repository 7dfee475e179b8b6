#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "base/Service.h"
#include "model/table/AccessoryData.h"
#include "model/table/EnemyCharacter.h"
#include "model/table/MagicData.h"
#include "model/table/MapNameData.h"
#include "model/table/SoubiData.h"
#include "model/table/SozaiData.h"
#include "model/table/UseItemData.h"

namespace vask {

/// The data hub: the seven master tables, and the caps on everything that grows. The caps follow the slot in play.
class ResourcesMaster : public Service<ResourcesMaster> {
public:
    static constexpr int USE_ITEM_MAX_AMOUNT = 100;
    static constexpr std::array<int, 3> SOZAI_MAX_AMOUNT_LIST{100'000, 1'000, 1};  ///< By material category.
    static constexpr int SOUKO_MAX_AMOUNT = 10'000'000;                            ///< Of a material in the warehouse.
    static constexpr int64_t MAX_MONEY_AMOUNT = 100'000'000'000;
    static constexpr int64_t MAX_MONEY_KIROKU_AMOUNT = 9'999'999'999'999'999;  ///< Of the lifetime-gold record.
    static constexpr int MAX_ARENA_COIN_AMOUNT = 1'000'000;
    static constexpr int SOUBI_MAX_PLUS = 100;
    static constexpr int SOUBI_GOLD_LEVEL = 300;
    static constexpr int64_t MAX_EXP = 99'999'999'999'999'999;  ///< Of the 64-bit counters that `HugeExp` replaced.
    static constexpr int64_t MAX_HERO_FURIWAKE = 10'000;
    static constexpr int MAX_HERO_LEVEL = 100;
    static constexpr int MAX_PET_LEVEL = 99;
    static constexpr int MAX_PET_GOSEI = 101;
    static constexpr int MAX_PET_SEED_RATE = 100;

    /// In `StatusType` order, then movement.
    static constexpr std::array<std::string_view, 8> STATUS_NAME_LIST{"VIT", "SPD",   "ATK",  "INT",
                                                                      "DEF", "M-DEF", "LUCK", "MOV"};
    static constexpr std::array<std::string_view, 5> ATTRIBUTE_LIST{"火", "水", "木", "光", "闇"};
    static constexpr std::array<std::string_view, 10> RANK_NAME_LIST{
        "カッパー級", "ブロンズ級", "アイアン級",     "シルバー級",       "ゴールド級",
        "プラチナ級", "ミスリル級", "オリハルコン級", "アダマンタイト級", "ダークマター級"};
    static constexpr std::array<std::string_view, 10> RANK_NAME_LIST_en{
        "Copper", "Bronze", "Iron", "Silver", "Gold", "Platinum", "Mithril", "Orichalcum", "Adamantite", "Darkmatter"};

    SoubiTable soubiTable;
    AccessoryTable accessoryTable;
    EnemyTable enemyTable;
    SozaiTable sozaiTable;
    UseItemTable useItemTable;
    MagicTable magicTable;
    MapNameTable mapNameTable;

    bool isLoaded = false;  ///< Set once start-up has loaded every table.

    ResourcesMaster() = default;

    static int64_t GetMaxGold();
    static int GetMaxArenaCoin();
    /// How much of a material the hero can carry; 0 of one that does not exist.
    static int GetSozaiMaxAmount(int sozaiNum);
    static int GetSoubiPlusMaxAmount();
    static int GetPetMaxLevel(int addLevel);
    static int GetPetMaxSeed();
    static int GetMaxHeroLevel();
    static int64_t GetMaxFuriwake();
    static constexpr int GetTenseiMaxAmount() { return 10; }
    static constexpr int GetSuperTenseiMaxAmount() { return 30; }
    static constexpr int GetSengiMaxAmount() { return 30; }

    /// The name of a story rank in the selected language.
    static std::string GetRankName(int rank);
    /// The rank named as a title that stands alone: "Copper Rank" (the Japanese name says so already).
    static std::string GetRankTitle(int rank);

    /// Draws one of the species of a quest rank; null when there is none.
    const EnemyCharacter* PickQuestEnemy(int questRank, bool onlyRelease) const;
};

}  // namespace vask
