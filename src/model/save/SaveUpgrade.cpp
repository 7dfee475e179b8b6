/*
 * Runs two independent upgrades, one for the whole save and one for the slot in play; other slots
 * keep their old experience format.
 */
#include "model/save/SaveUpgrade.h"

#include "model/save/SaveData.h"

namespace vask {
namespace {

constexpr int kLastVersionWithOldMagicRecord = 17;

void UpgradeVersion(SaveData& save, int versionCode) {
    if (save.saveVersionCode >= versionCode) return;
    // Must come before the new version is stored, since it judges by the old one: 17 is reset, 18
    // is not.
    if (save.saveVersionCode <= kLastVersionWithOldMagicRecord) save.saveSlots[0].kiroku.maxMagicDamage = 0;
    save.saveVersionCode = versionCode;
}

void UpgradeExperience(SaveSlot& slot, int maxHeroLevel) {
    // The hero's format version decides for the pets too.
    if (slot.heroSaveData.expFormatVersion != 0) return;
    slot.heroSaveData.MigrateExpFormatIfNeeded_RebuildProgress(maxHeroLevel);
    for (EnemySaveData& species : slot.enemySaveDataList) species.MigratePetExpToHugeIfNeeded();
}

}  // namespace

void UpgradeSave(SaveData& save, int versionCode, int maxHeroLevel) {
    UpgradeVersion(save, versionCode);
    UpgradeExperience(save.slotInPlay(), maxHeroLevel);
}

}  // namespace vask
