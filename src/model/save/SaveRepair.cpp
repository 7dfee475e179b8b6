#include "model/save/SaveRepair.h"

#include <algorithm>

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

void RepairSave(SaveData& save) {
    KeepBelow(save.loginSlotNum, SaveData::kSlotCount, 0);
    for (SaveSlot& slot : save.saveSlots) RepairSlot(slot, Length(save.skinBoughtList));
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
}

}  // namespace vask
