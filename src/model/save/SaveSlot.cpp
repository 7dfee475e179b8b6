/*
 * Keeps a slot's record lists long enough to index, moves its gold and arena coins, and sums up
 * its pets. Both currencies go through the same two helpers, one earning up to a cap and the other
 * spending down to zero. The signals are shared by all slots and are emitted after the balance has
 * changed, so a listener reads the new one.
 */
#include "model/save/SaveSlot.h"

#include <algorithm>

#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"

namespace vask {
namespace {

template <class Record>
void Pad(std::vector<Record>& records, size_t length) {
    if (records.size() < length) records.resize(length);
}

/// A cap can fall below the balance, as when the material that raised it is sold. Earning must not cost money then.
void Earn(int64_t& balance, int64_t amount, int64_t cap) {
    // With a cap of 500, 480 plus 50 becomes 500, while a balance of 900 stays at 900.
    balance = std::min(SaturatingAdd(balance, amount), std::max(balance, cap));
}

// Spending more than there is leaves 0 and reports nothing back, so a caller that must refuse has
// to compare first.
void Spend(int64_t& balance, int64_t amount) {
    balance = balance > amount ? balance - amount : 0;
}

}  // namespace

void SaveSlot::PadRecordLists() {
    Pad(soubiDataList, kSoubiCount);
    Pad(magicDataList, kMagicCount);
    Pad(useItemDataList, kUseItemCount);
    Pad(enemySaveDataList, kEnemyCount);
    // A material record carries its own number, which `resize` would leave at 0, so the missing
    // ones are appended singly.
    for (int number = ToInt32(std::ssize(sozaiDataList)); number < kSozaiCount; ++number) {
        sozaiDataList.emplace_back(number);
    }
}

void SaveSlot::AddGold(int64_t amount) {
    Earn(kiroku.totalGold, amount, ResourcesMaster::MAX_MONEY_KIROKU_AMOUNT);
    if (amount <= 0) return;
    Earn(_gold, amount, ResourcesMaster::GetMaxGold());
    OnGoldChanged.Emit();
}

void SaveSlot::DecGold(int64_t amount) {
    if (amount <= 0) return;
    Spend(_gold, amount);
    OnGoldChanged.Emit();
}

void SaveSlot::AddArenaCoin(int64_t amount) {
    kiroku.totalArenaCoin = SaturatingAdd(kiroku.totalArenaCoin, amount);
    if (amount <= 0) return;
    Earn(_arenaCoin, amount, ResourcesMaster::GetMaxArenaCoin());
    OnArenaCoinChanged.Emit();
}

void SaveSlot::DecArenaCoin(int64_t amount) {
    if (amount <= 0) return;
    Spend(_arenaCoin, amount);
    OnArenaCoinChanged.Emit();
}

PetCount SaveSlot::GetPetCount() const {
    PetCount pets;
    for (const EnemySaveData& enemy : enemySaveDataList) {
        if (enemy.getCount == 0) continue;
        ++pets.species;
        // A pet with a `getCount` of 4 adds one species and three fusion levels.
        pets.fusionLevels = ToInt32(int64_t{pets.fusionLevels} + enemy.getCount - 1);
    }
    return pets;
}

bool SaveSlot::IsPetAttribute(int checkAttribute, int needAmount) const {
    const auto hasAttribute = [checkAttribute](int petNum) {
        const EnemyCharacter* species = ResourcesMaster::Get().enemyTable.Find(petNum);
        return species && species->Attribute == checkAttribute;
    };
    // A number without a table record counts for nothing.
    return std::ranges::count_if(heroSaveData.GetCurrentPreset().setPetList, hasAttribute) >= needAmount;
}

int SaveSlot::GetSengiCount() const {
    int64_t rebirths = 0;
    for (const EnemySaveData& enemy : enemySaveDataList) rebirths += enemy.sengiCount;
    return ToInt32(rebirths);
}

}  // namespace vask
