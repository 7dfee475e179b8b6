/*
 * Checks UpgradeSave, which raises an older save to the given version, clears a record of the
 * oldest saves and converts the experience of the slot in play.
 */
#include "model/save/SaveUpgrade.h"

#include <gtest/gtest.h>

#include "model/save/SaveData.h"

namespace vask {
namespace {

TEST(SaveUpgradeTest, OnlyTheOldestSavesLoseTheFirstSlotsMagicRecord) {
    const struct {
        int version, versionAfter, record;
    } kCases[] = {{17, 28, 0}, {18, 28, 500}, {28, 28, 500}, {30, 30, 500}};
    // Version 17 loses the record and 18 keeps it. A save newer than the given version, 30 against
    // 28, keeps its number.
    for (const auto& [version, versionAfter, record] : kCases) {
        SaveData save;
        save.saveVersionCode = version;
        // Slot 1 is in play, which shows that the record is cleared in the first slot and not in
        // the current one.
        save.loginSlotNum = 1;
        for (SaveSlot& slot : save.saveSlots) slot.kiroku.maxMagicDamage = 500;

        UpgradeSave(save, 28, 100);
        EXPECT_EQ(save.saveVersionCode, versionAfter);
        EXPECT_EQ(save.saveSlots[0].kiroku.maxMagicDamage, record) << version;
        EXPECT_EQ(save.saveSlots[1].kiroku.maxMagicDamage, 500) << version;
    }
}

TEST(SaveUpgradeTest, ConvertsTheExperienceOfTheSlotInPlayOnly) {
    SaveData save;
    save.loginSlotNum = 2;
    // Version 0 marks experience in the old form, still to be converted.
    for (SaveSlot& slot : save.saveSlots) slot.heroSaveData.expFormatVersion = 0;

    UpgradeSave(save, 28, 100);
    EXPECT_EQ(save.saveSlots[0].heroSaveData.expFormatVersion, 0);
    EXPECT_NE(save.saveSlots[2].heroSaveData.expFormatVersion, 0);
}

}  // namespace
}  // namespace vask
