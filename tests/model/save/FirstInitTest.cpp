/*
 * Checks how FirstInit and PrepareSlot make a save ready to play: the installation's id, the
 * starting gear, the preset names and the cleared amounts. FirstInit can run many times, so the
 * tests call it again after a change and after Relaunch to see that it leaves prepared data alone.
 * The id is kept both in the save and in SaveID, and the two must agree.
 */
#include "model/ModelTest.h"
#include "model/persistence/SaveID.h"

namespace vask {
namespace {

using FirstInitTest = ModelTest;

TEST_F(FirstInitTest, AnInstallationGetsItsIdOnceAndTheIdFileHasItAtOnce) {
    SaveData& save = SaveData::Instance();
    save.password = "stale";
    FirstInit();
    const std::string id = save.userId;
    // The id has 12 characters and leaves out the letters i, l and o.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-hjkmnp-z]{12}"));
    EXPECT_EQ(save.password, "");
    EXPECT_TRUE(save.skinBoughtList[0]);

    FirstInit();
    EXPECT_EQ(save.userId, id);

    Relaunch();
    // Nothing here asks for a save between FirstInit and the relaunch, so FirstInit itself must
    // have stored the id.
    EXPECT_EQ(SaveID::Instance().userId, id);

    // The id file outlasts a lost save; one that has no sound id does not.
    for (const std::string& kept : {id, std::string("short")}) {
        SaveID::Instance().userId = kept;
        SaveData::Instance() = {};
        FirstInit();
        // With the sound id kept, the new save takes it over. With "short", a new id is made and
        // put in both places.
        EXPECT_EQ(SaveData::Instance().userId == id, kept == id) << kept;
        EXPECT_EQ(SaveID::Instance().userId, SaveData::Instance().userId);
    }
}

TEST_F(FirstInitTest, ASlotIsPreparedOnceInThePlayersLanguage) {
    EXPECT_EQ(CurrentHero().soubiPresets[0].presetName, "preset 1");
    Relaunch({.language = "ja"});
    SaveData::Instance().loginSlotNum = 2;
    FirstInit();
    EXPECT_EQ(CurrentHero().soubiPresets[4].presetName, "プリセット 5");
    for (int number = 0; number < SaveSlot::kSoubiCount; ++number) {
        // These are the items a new preset wears, 0 and 50 to 54, so the player must own them from
        // the start.
        EXPECT_EQ(CurrentSlot().soubiDataList[number].getBoolInt, number == 0 || (number >= 50 && number <= 54));
    }

    // A pet count set after the preparation would be lost if the slot were prepared again.
    CurrentSlot().enemySaveDataList[3].getCount = 2;
    FirstInit();
    EXPECT_EQ(CurrentSlot().enemySaveDataList[3].getCount, 2);
}

TEST_F(FirstInitTest, OnlyACopiedSlotKeepsItsMaterials) {
    for (const bool isCopy : {false, true}) {
        SaveSlot slot;
        slot.isCopy = isCopy;
        slot.sozaiDataList[399].haveAmount = 8;
        slot.useItemDataList[1].haveAmount = 8;
        PrepareSlot(slot);
        EXPECT_EQ(slot.sozaiDataList[399].haveAmount, isCopy ? 8 : 0);
        // The record's number is set from its place in the list, whether or not the slot is a
        // copy.
        EXPECT_EQ(slot.sozaiDataList[399].saveNumber, 399);
        EXPECT_EQ(slot.useItemDataList[1].haveAmount, 0);
    }
}

}  // namespace
}  // namespace vask
