/*
 * Grants a reward in two steps: Exists confirms the number, then Grant changes the slot and words
 * the message. That order matters, because Grant indexes the tables and the slot's lists
 * unchecked. Items and pets also emit signals, right after the slot has changed and before the
 * message is made. Each wording comes from the string table, with the list below and finally the
 * bare entry name to fall back on.
 */
#include "model/reward/TreasureLootService.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Log.h"
#include "base/text/NumberFormat.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"

namespace vask {

namespace {

using Loot = TreasureLootService;

// Keyed by the entry names that are passed to Localize. {0} and {1} stand for its arguments in
// order, so both must change together.
constexpr std::pair<std::string_view, std::string_view> kBuiltInTexts[] = {
    {"GetArenaCoin", "<color=yellow>「{0}アリーナコイン」</color>を手に入れた。"},
    {"GetItemSingle", "<color=yellow>「{0}」</color>を手に入れた。"},
    {"GetItemMulti", "<color=yellow>「{0}」</color>を{1}個手に入れた。"},
    {"EmptyChest", "しかし何も入ってなかった…。"},
    {"NewEquip", "新装備<color=yellow>「{0}」</color>を手に入れた。"},
    {"NewPet", "なんと、<color=yellow>「{0}」</color>が仲間になった！"},
    {"GetGold", "<color=yellow>「{0}ゴールド」</color>を手に入れた。"},
    {"LearnMagic", "新たな魔法<color=yellow>「{0}」</color>を覚えた！"},
};

/// Null when the list has no such record.
auto* RecordAt(auto& records, int id) {
    // The sign is tested separately because cmp_less compares by value and would accept a negative
    // number.
    return id >= 0 && std::cmp_less(id, records.size()) ? &records[id] : nullptr;
}

/// Whether both the table and the slot know that number. Money needs none.
bool Exists(TreasureType type, int id) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    const SaveSlot& slot = CurrentSlot();
    switch (type) {
        case TreasureType::Sozai:
            // Both halves are needed: Grant takes the name from the table and writes to the slot's
            // record under the same number.
            return tables.sozaiTable.Find(id) && RecordAt(slot.sozaiDataList, id);
        case TreasureType::Item:
            return tables.useItemTable.Find(id) && RecordAt(slot.useItemDataList, id);
        case TreasureType::Soubi:
            return tables.soubiTable.Find(id) && RecordAt(slot.soubiDataList, id);
        case TreasureType::Acce:
            // The table alone decides here, as an accessory's record is reached through
            // GetAccessoryData and not by indexing a list.
            return tables.accessoryTable.Find(id) != nullptr;
        case TreasureType::Magic:
            return tables.magicTable.Find(id) && RecordAt(slot.magicDataList, id);
        case TreasureType::Pet:
            return tables.enemyTable.Find(id) && RecordAt(slot.enemySaveDataList, id);
        default:
            // Unknown kinds pass here too. Grant then returns nothing for them, which is how
            // TryGrant comes to leave the message empty and not that of an empty chest.
            return true;
    }
}

void GrantPet(int species, int amount) {
    // A reference, so the addition below writes straight into the slot.
    int& copies = CurrentSlot().enemySaveDataList[species].getCount;
    // Must be read before the count changes, or a first pet could not be told from a further copy.
    const bool isNew = copies == 0;
    // Adds no more than there is room for: with room for 2, an amount of 5 adds 2. The outer max
    // keeps a negative amount, or a count already past the cap, from taking copies away.
    copies += std::max(0, std::min(amount, ResourcesMaster::MAX_PET_GOSEI - copies));
    // A first pet emits both signals, this one first. If nothing was added the pet is still not
    // owned, so only petGranted goes out.
    if (isNew && copies > 0) Loot::firstPetGranted.Emit(species);
    Loot::petGranted.Emit(species);
}

/// Gives a reward that exists and returns its message; nothing for an unknown kind.
std::optional<std::string> Grant(TreasureType type, int id, int amount) {
    const ResourcesMaster& tables = ResourcesMaster::Get();
    SaveSlot& slot = CurrentSlot();
    switch (type) {
        case TreasureType::Sozai:
            slot.sozaiDataList[id].AddAmount(amount);
            return Loot::FormatGetItem(tables.sozaiTable.All[id].sozaiName(), amount);
        case TreasureType::Item:
            slot.useItemDataList[id].AddAmount(amount);
            Loot::itemGranted.Emit();
            return Loot::FormatGetItem(tables.useItemTable.All[id].itemName(), amount);
        case TreasureType::Soubi:
            // Equipment and magic are merely marked as owned, so the amount plays no part and a
            // second grant changes nothing.
            slot.soubiDataList[id].getBoolInt = 1;
            return Loot::Localize("NewEquip", tables.soubiTable.All[id].soubiName());
        case TreasureType::Acce:
            // Level 0 means not owned, as IsUniqueAndOwned reads it. An accessory already at level
            // 3 keeps it, and only one below 1 is raised to 1.
            slot.GetAccessoryData(id).level = std::max(1, slot.GetAccessoryData(id).level);
            return Loot::Localize("NewAcce", tables.accessoryTable.All[id].accessoryName());
        case TreasureType::Magic:
            slot.magicDataList[id].getBoolInt = 1;
            return Loot::Localize("LearnMagic", tables.magicTable.All[id].magicName());
        case TreasureType::Pet:
            // The message does not depend on how many copies were added, so it is the same when
            // the cap left no room.
            GrantPet(id, amount);
            return Loot::Localize("NewPet", tables.enemyTable.All[id].enemyName());
        case TreasureType::Gold:
            slot.AddGold(amount);
            return Loot::Localize("GetGold", amount);
        case TreasureType::ArenaCoin:
            slot.AddArenaCoin(amount);
            return Loot::Localize("GetArenaCoin", amount);
    }
    return std::nullopt;
}

}  // namespace

bool TreasureLootService::TryGrant(TreasureType type, int id, int amount, std::string& message) {
    // Stops a bad number before anything is indexed or changed.
    if (!Exists(type, id)) {
        message = GetEmptyMessage();
        return false;
    }
    const std::optional<std::string> announcement = Grant(type, id, amount);
    // No announcement means an unknown kind: the message is cleared, so text left in it by the
    // caller does not survive.
    message = announcement.value_or("");
    return announcement.has_value();
}

bool TreasureLootService::IsUniqueAndOwned(TreasureType type, int id) {
    // An unknown number counts as not owned. The check also protects the indexing below.
    if (!Exists(type, id)) return false;
    SaveSlot& slot = CurrentSlot();
    switch (type) {
        case TreasureType::Soubi:
            return slot.soubiDataList[id].getBoolInt != 0;
        case TreasureType::Acce:
            return slot.GetAccessoryData(id).level != 0;
        case TreasureType::Magic:
            return slot.magicDataList[id].getBoolInt != 0;
        case TreasureType::Pet:
            // A pet is used up only when its copies reach the cap, not with the first one.
            return slot.enemySaveDataList[id].getCount >= ResourcesMaster::MAX_PET_GOSEI;
        default:
            return false;
    }
}

std::string TreasureLootService::FormatGetItem(std::string_view itemName, int amount) {
    // One piece, and also zero or less, gets the wording without a number.
    if (amount < 2) return Localize("GetItemSingle", itemName);
    return Localize("GetItemMulti", itemName, FormatNumber(amount, "N0"));
}

std::string TreasureLootService::LocalizeWith(std::string_view entry, std::span<const TextArg> args) {
    constexpr std::string_view kTable = LocalizationManager::textStringTable;
    // A table entry wins over the built-in text, and an error is logged only when the table has
    // none.
    if (StringTables::Get().Has(kTable, entry)) return StringTables::Get().TextWith(kTable, entry, args);

    LogError("Localize error: {}", entry);
    for (const auto& [key, text] : kBuiltInTexts) {
        if (key == entry) return FormatTextWith(text, args);
    }
    // The last resort shows the entry's own name and drops the arguments, so the caller still gets
    // some text.
    return std::string(entry);
}

}  // namespace vask
