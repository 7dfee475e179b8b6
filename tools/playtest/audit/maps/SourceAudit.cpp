/*
 * Gathers the numbers of all things that the game gives, by type, and compares them with the
 * master tables in both directions. Maps are read first for chests, rewards, presents and spawns,
 * then come the sources that belong to no map: starting equipment, rare species, drops and shops.
 * All of them go through Add, which labels the number with the current giver_, so giver_ has to be
 * set before a group is added. Compare runs last, when the collection is complete.
 */
#include <algorithm>

#include "engine/content/Assets.h"
#include "engine/content/ObjectBuilder.h"
#include "engine/content/TreeExpansion.h"
#include "field/enemy/BossEnemyCreater.h"
#include "menus/crystal/BuffBuyContent.h"
#include "menus/crystal/KakinItemShopContent.h"
#include "menus/crystal/KakinSozaiContent.h"
#include "model/Material.h"
#include "model/ResourcesMaster.h"
#include "model/dungeon/EndDungeon.h"
#include "model/people/Favours.h"
#include "model/save/SoubiPreset.h"
#include "playtest/audit/Findings.h"
#include "playtest/audit/maps/Atlas.h"
#include "world/chests/TreasureBox.h"
#include "world/depths/SpawnUpdaters.h"
#include "world/endless/MugenManager.h"
#include "world/npc/favours/NPC_OpenPanel_BukiPresent_Kyoka.h"
#include "world/npc/services/NPC_Quest.h"
#include "world/npc/services/NPC_Trade.h"
#include "world/npc/story/NPC_Cosmo.h"
#include "world/npc/story/NPC_EventFrag2_3.h"

namespace vask {
namespace {

using enum TreasureType;

/// Gathers all that the game gives. A species counts as given where it is met.
class SourceAudit {
public:
    explicit SourceAudit(Findings& findings) : findings_(findings) {}

    void Run(const Atlas& atlas) {
        for (const auto& [name, map] : atlas) {
            giver_ = name;
            AddRewards(*map);
            AddPresents(*map);
            AddSpawns(*map);
        }
        giver_ = "the rules";
        for (const int piece : SoubiPreset().setSoubiList) Add(Soubi, piece);
        // The rare species must be in before the drops, because AddDrops walks the species
        // gathered so far. A species added later would count as met, but its drops would not count
        // as given.
        AddRareEndSpecies();
        AddDrops();
        AddShops();
        AddCrystalShops();

        Compare(Pet, "species", tables_.enemyTable);
        Compare(Soubi, "equipment", tables_.soubiTable);
        Compare(Sozai, "material", tables_.sozaiTable);
        Compare(Item, "item", tables_.useItemTable);
        Compare(Magic, "magic", tables_.magicTable);
        Compare(Acce, "accessory", tables_.accessoryTable);
    }

private:
    void Add(TreasureType type, int number) {
        // A negative number stands for nothing and is skipped. A number that is already there
        // keeps its first giver, so a finding names one source even when several maps give the
        // same thing.
        if (number >= 0) given_[type].emplace(number, giver_);
    }

    void AddRewards(const SceneObject& map) {
        for (const auto* chest : map.GetAllBelow<TreasureBox>()) Add(chest->type, chest->contentId);
        for (const auto* floor : map.GetAllBelow<MugenManager>()) {
            for (const TreasureSet& reward : floor->candidates) Add(reward.type, reward.contentId);
        }
        for (const auto* giver : map.GetAllBelow<NPC_Quest>()) Add(Sozai, giver->questSet.targetSet.targetNum);
        for (const auto* trader : map.GetAllBelow<NPC_Trade>()) {
            Add(trader->tradeSet.targetSet.tradeType, trader->tradeSet.targetSet.targetNum);
        }
    }

    void AddPresents(const SceneObject& map) {
        // These presents are numbers fixed in code, not fields of the person, so the presence of
        // the person on the map is what counts as the gift.
        if (!map.GetAllBelow<NPC_Cosmo>().empty()) Add(Sozai, MaterialNumber(Material::StargazerGift));
        if (!map.GetAllBelow<NPC_EventFrag2_3>().empty()) Add(Sozai, MaterialNumber(Material::FreeStatReset));
        if (!map.GetAllBelow<NPC_OpenPanel_BukiPresent_Kyoka>().empty()) Add(Soubi, kSmithPresent);
    }

    void AddSpawns(const SceneObject& map) {
        for (const auto* area : map.GetAllBelow<EnemyCreater>()) {
            for (const int species : area->enemyNumberList) Add(Pet, species);
            Add(Pet, area->rareEnemyNumber);
        }
        for (const auto* lair : map.GetAllBelow<BossEnemyCreater>()) Add(Pet, lair->bossEnemyNumber);
        for (const auto* guard : map.GetAllBelow<MugenEndKoteiUpdater>()) Add(Pet, guard->enemyNum);
        for (const auto* cell : map.GetAllBelow<UraLevelUpdater>()) {
            for (const int species : cell->selectMonsters) Add(Pet, species);
            // The rare species of a cell counts only if its rate lets it appear at all.
            if (cell->changeRate > 0) Add(Pet, cell->rareEnemyNum);
        }
    }

    void AddRareEndSpecies() {
        constexpr int64_t kDeepFloor = 1'000'000;  // Where each of them has a chance of over one in a hundred.
        // Tries the rolls 0.00, 0.01 and so on up to 0.99. A species whose share of the rolls is
        // wider than one hundredth is hit at least once, and repeats collapse in Add.
        for (int percent = 0; percent < 100; ++percent)
            Add(Pet, RareEndSpecies(kDeepFloor, static_cast<float>(percent) / 100));
    }

    void AddDrops() {
        for (const Material rare :
             {Material::RareDrop1, Material::RareDrop2, Material::RareDrop3, Material::RareDrop4}) {
            Add(Sozai, MaterialNumber(rare));
        }
        // Add writes to the materials while this loop reads the species. They are separate inner
        // maps, so the loop is not disturbed.
        for (const auto& [number, giver] : given_[Pet]) {
            const EnemyCharacter* species = tables_.enemyTable.Find(number);
            // A species without a row has no drops to read. Compare reports it later.
            if (!species) continue;
            // This material counts even when the drop rate is zero, since the rate only guards the
            // ordinary drops below.
            Add(Sozai, species->OverKillSozai);
            if (species->DropRate <= 0) continue;
            for (const int drop : species->GetDropArray()) Add(Sozai, drop);
        }
    }

    void AddShops() {
        // The highest rank of any species, taken as the furthest that the shops can open. The
        // species table must not be empty, as there would be no maximum.
        const int lastRank = std::ranges::max(tables_.enemyTable.All, {}, &EnemyCharacter::Rank).Rank;
        for (const SoubiData& piece : tables_.soubiTable.All) {
            // For equipment, Release doubles as the rank at which it goes on sale. If the last
            // rank is 7, a piece with 3 counts, while those with 0 or 9 do not. Items below keep
            // their rank in a field of its own.
            if (piece.BuyBool == 1 && piece.Release > 0 && piece.Release <= lastRank) Add(Soubi, piece.SaveNumber);
        }
        for (const UseItemData& item : tables_.useItemTable.All) {
            if (item.Release != 0 && item.Rank <= lastRank) Add(Item, item.SaveNumber);
        }
        for (const int material : tables_.sozaiTable.GetArenaShopSozai()) Add(Sozai, material);
    }

    /// Their wares are rows of their layouts.
    void AddCrystalShops() {
        for (const char* name : {"Bundle", "Item", "KeyItem", "Material"}) {
            const std::string file = fmt::format("layouts/menus/crystal/{}Shop.json", name);
            // Findings about these wares then name the layout that holds the row.
            giver_ = file;
            Result<Json> tree = Assets::Get().ReadJson(file);
            if (tree) tree = ExpandTree(*tree, file);
            // An error from reading or from expanding is carried along, so the one check below
            // covers all three steps. A failure ends the method, and the shops after it are not
            // read.
            const Result<std::unique_ptr<SceneObject>> shop = tree ? BuildObjects(*tree) : tree.error();
            if (!shop) return findings_.Add(file, "{}", shop.error().message);
            for (const auto* row : (*shop)->GetAllBelow<KakinSozaiContent>()) Add(Sozai, row->sozaiNum);
            for (const auto* row : (*shop)->GetAllBelow<KakinItemShopContent>()) Add(Item, row->itemNumber);
            for (const auto* row : (*shop)->GetAllBelow<BuffBuyContent>()) Add(Item, row->itemNum);
        }
    }

    template <class Record>
    void Compare(TreasureType type, std::string_view kind, const MasterTableBase<Record>& table) {
        // The index of a row is used as its number here, while the loop below looks numbers up
        // with Find. The two agree only as long as rows stand at the index of their number.
        for (int row = 0; row < table.Count(); ++row) {
            if (table.All[row].Release <= 0 || given_[type].contains(row)) continue;
            findings_.Add(fmt::format("{} {}", kind, row), "nothing gives it");
        }
        for (const auto& [number, giver] : given_[type]) {
            // A given number must have a row, and that row must be released. Either failure is
            // reported under the giver's name.
            const Record* record = table.Find(number);
            if (!record || record->Release <= 0)
                findings_.Add(giver, "gives {} {}, which is not released", kind, number);
        }
    }

    Findings& findings_;
    const ResourcesMaster& tables_ = ResourcesMaster::Get();
    std::string giver_;
    std::map<TreasureType, std::map<int, std::string>> given_;  ///< With the first giver of each.
};

}  // namespace

void AuditSources(Findings& findings, const Atlas& atlas) {
    SourceAudit(findings).Run(atlas);
}

}  // namespace vask
