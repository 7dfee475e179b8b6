#include "model/save/SaveRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/SaveData.h"

namespace vask {
namespace {

constexpr int kNone = -1;

/// How many records of each kind a number may choose from.
struct RecordCounts {
    int soubi;
    int accessories;
    int magic;
    int enemies;
    int items;
    int materials;
};

bool IsBelow(int number, int count) {
    return number >= 0 && number < count;
}

void KeepBelow(int& number, int count, int firstValue) {
    if (!IsBelow(number, count)) number = firstValue;
}

int Length(const auto& list) {
    return static_cast<int>(std::size(list));
}

RecordCounts CountRecords(const SaveSlot& slot) {
    return {.soubi = Length(slot.soubiDataList),
            .accessories = kMaxInt32,  // Their list grows on demand.
            .magic = Length(slot.magicDataList),
            .enemies = Length(slot.enemySaveDataList),
            .items = Length(slot.useItemDataList),
            .materials = Length(slot.sozaiDataList)};
}

void RepairPreset(SoubiPreset& preset, const RecordCounts& counts) {
    const SoubiPreset first;
    for (int kind = 0; kind < SoubiPreset::kSoubiKinds; ++kind) {
        KeepBelow(preset.setSoubiList[kind], counts.soubi, first.setSoubiList[kind]);
    }
    for (int& number : preset.setAcceList) KeepBelow(number, counts.accessories, kNone);
    for (int& number : preset.setMagicList) KeepBelow(number, counts.magic, kNone);
    for (int& number : preset.setPetList) KeepBelow(number, counts.enemies, kNone);
}

void RepairRecordNumbers(SaveSlot& slot, const RecordCounts& counts) {
    for (SoubiPreset& preset : slot.heroSaveData.soubiPresets) RepairPreset(preset, counts);
    for (int& item : slot.shortCutList) KeepBelow(item, counts.items, kNone);
    for (QuestSaveData& quest : slot.questSaveDatas) {
        const bool hasTarget = quest.isQuesting || quest.tartgetEnemyNum != kNone;
        if (hasTarget && !IsBelow(quest.tartgetEnemyNum, counts.enemies)) quest.QuestInit();
    }
    std::erase_if(slot.todayArenaShopList, [&](int material) { return !IsBelow(material, counts.materials); });
}

void RepairHero(HeroSaveData& hero) {
    KeepBelow(hero.currentSoubiPresetNum, HeroSaveData::kPresetCount, 0);
    KeepBelow(hero.attributeNum, Length(ResourcesMaster::ATTRIBUTE_LIST), kNone);
    // The nearest rank, since the first would take the whole story from the player.
    hero.storyRank = std::clamp(hero.storyRank, 0, Length(ResourcesMaster::RANK_NAME_LIST) - 1);
}

constexpr int64_t kOpen = std::numeric_limits<int64_t>::max();

/// Holds a number to its range; a fraction that is not a number at all takes the lowest.
void HoldInRange(const BoundedNumber& bounded) {
    std::visit(
        [&]<class Number>(Number* number) {
            if constexpr (std::is_floating_point_v<Number>) {
                const auto lowest = static_cast<Number>(bounded.lowest);
                const auto highest = static_cast<Number>(bounded.highest);
                *number = std::isfinite(*number) ? std::clamp(*number, lowest, highest) : lowest;
            } else {
                using Limits = std::numeric_limits<Number>;
                const auto lowest = static_cast<Number>(std::max<int64_t>(bounded.lowest, Limits::lowest()));
                const auto highest = static_cast<Number>(std::min<int64_t>(bounded.highest, Limits::max()));
                *number = std::clamp(*number, lowest, highest);
            }
        },
        bounded.number);
}

void HoldAllInRange(auto& save, bool withTables) {
    ForEachBoundedNumber(save, withTables, HoldInRange);
}

int64_t MaterialCap(int number, bool withTables) {
    if (!withTables || !ResourcesMaster::Get().sozaiTable.Find(number)) return kOpen;
    return ResourcesMaster::GetSozaiMaxAmount(number);
}

void RepairSlot(SaveSlot& slot, int skinCount) {
    slot.PadRecordLists();
    for (int number = 0; SozaiSaveData & material : slot.sozaiDataList) material.saveNumber = number++;
    KeepBelow(slot.currentSkinNum, skinCount, 0);
    RepairHero(slot.heroSaveData);
    RepairRecordNumbers(slot, CountRecords(slot));
}

void LimitTo(int& count, const auto& table) {
    if (table.Count() > 0) count = std::min(count, table.Count());
}

}  // namespace

void ForEachBoundedNumber(SaveData& save, bool withTables, const std::function<void(const BoundedNumber&)>& visit) {
    visit({"_crystal", &save._crystal, 0, kOpen});
    visit({"_freeCrystal", &save._freeCrystal, 0, kOpen});
    for (SaveSlot& slot : save.saveSlots) ForEachBoundedNumber(slot, withTables, visit);
}

void ForEachBoundedNumber(SaveSlot& slot, bool withTables, const std::function<void(const BoundedNumber&)>& visit) {
    using RM = ResourcesMaster;
    visit({"_gold", &slot._gold, 0, kOpen});
    visit({"_arenaCoin", &slot._arenaCoin, 0, kOpen});
    // The endless dungeon makes a stage's record before it counts the stage as the best.
    visit({"bestMugenStageNumber", &slot.bestMugenStageNumber, kNone, Length(slot.mugenDataList) - 1});

    HeroSaveData& hero = slot.heroSaveData;
    // Rebirths raise the hero's level cap and steepen the curve that is climbed level by level.
    visit({"tenseiCount", &hero.tenseiCount, 0, RM::GetTenseiMaxAmount()});
    visit({"superTenseiCount", &hero.superTenseiCount, 0, RM::GetSuperTenseiMaxAmount()});

    for (EnemySaveData& enemy : slot.enemySaveDataList) {
        // Fusions raise the pet's level cap, and rebirths steepen its curve; both are climbed level by level.
        visit({"getCount", &enemy.getCount, 0, RM::MAX_PET_GOSEI});
        visit({"sengiCount", &enemy.sengiCount, 0, RM::GetSengiMaxAmount()});
    }
    for (int number = 0; SozaiSaveData & material : slot.sozaiDataList) {
        // Some held materials raise caps that are climbed level by level, such as the pets'.
        visit({"sozai.haveAmount", &material.haveAmount, 0, MaterialCap(number++, withTables)});
        visit({"sozai.soukoAmount", &material.soukoAmount, 0, RM::SOUKO_MAX_AMOUNT});
    }
    for (UseItemSaveData& item : slot.useItemDataList) {
        visit({"useItem.haveAmount", &item.haveAmount, 0, RM::USE_ITEM_MAX_AMOUNT});
    }
    for (SoubiSaveData& soubi : slot.soubiDataList) {
        // The upgrade levels are steps on the equipment's curve of stats.
        visit({"plusAmount", &soubi.plusAmount, 0, kOpen});
        visit({"goldLevel", &soubi.goldLevel, 0, RM::SOUBI_GOLD_LEVEL});
    }
    for (AccessorySaveData& accessory : slot.accessorySaveDataList) {
        visit({"accessory.level", &accessory.level, 0, kOpen});
        // A kill spends the progress a level at a time.
        visit({"accessory.progress", &accessory.progress, 0, std::max(accessory.need, 0)});
    }
}

void RepairSave(SaveData& save) {
    KeepBelow(save.loginSlotNum, SaveData::kSlotCount, 0);
    for (SaveSlot& slot : save.saveSlots) RepairSlot(slot, Length(save.skinBoughtList));
    HoldAllInRange(save, false);
}

void RepairSlotAgainstTables(SaveSlot& slot) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    RecordCounts counts = CountRecords(slot);
    LimitTo(counts.soubi, tables.soubiTable);
    LimitTo(counts.accessories, tables.accessoryTable);
    LimitTo(counts.magic, tables.magicTable);
    LimitTo(counts.enemies, tables.enemyTable);
    LimitTo(counts.items, tables.useItemTable);
    LimitTo(counts.materials, tables.sozaiTable);
    RepairRecordNumbers(slot, counts);
    HoldAllInRange(slot, true);
}

}  // namespace vask
