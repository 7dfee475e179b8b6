#include "model/save/SaveRepair.h"

#include "model/ModelTest.h"

namespace vask {
namespace {

using SaveRepairTest = ModelTest;
using testing::ElementsAre;

TEST_F(SaveRepairTest, AStoredSaveWithShortListsAndWildNumbersCanBePlayed) {
    ASSERT_TRUE(SaveFiles(persistence->store()).Write(R"({"loginSlotNum": 3, "saveSlots": [{
        "isFirstInited": true, "currentSkinNum": 20, "shortCutList": [4, 50, -2], "enemySaveDataList": [],
        "sozaiDataList": [{"saveNumber": 9000, "haveAmount": 5}], "todayArenaShopList": [400, 3, -1],
        "questSaveDatas": [{"tartgetEnemyNum": 500, "isQuesting": true}, {"tartgetEnemyNum": 499, "isQuesting": true}],
        "heroSaveData": {"currentSoubiPresetNum": -1, "attributeNum": 5, "storyRank": 12, "soubiPresets": [
            {"setSoubiList": [7, 300, -1], "setPetList": [499, 500], "setMagicList": [50, 2], "setAcceList": [-9, 1]}]}
    }]})"));
    Relaunch();

    ASSERT_EQ(SaveData::Instance().loginSlotNum, 0);
    SaveSlot& slot = CurrentSlot();
    EXPECT_EQ(slot.enemySaveDataList.size(), 500u);
    EXPECT_EQ(slot.sozaiDataList[0].haveAmount, 5);
    EXPECT_EQ(slot.sozaiDataList[0].saveNumber, 0);
    EXPECT_EQ(slot.currentSkinNum, 0);
    EXPECT_THAT(slot.shortCutList, ElementsAre(4, -1, -1, -1, -1));
    EXPECT_THAT(slot.todayArenaShopList, ElementsAre(3));
    EXPECT_FALSE(slot.questSaveDatas[0].isQuesting);
    EXPECT_TRUE(slot.questSaveDatas[1].isQuesting);
    EXPECT_EQ(CurrentHero().attributeNum, -1);
    EXPECT_EQ(CurrentHero().storyRank, 9);
    EXPECT_THAT(CurrentPreset().setSoubiList, ElementsAre(7, 50, 51, 52, 53, 54));
    EXPECT_THAT(CurrentPreset().setPetList, ElementsAre(499, -1, -1, -1, -1));
    EXPECT_THAT(CurrentPreset().setMagicList, ElementsAre(-1, 2, -1, -1, -1));
    EXPECT_THAT(CurrentPreset().setAcceList, ElementsAre(-1, 1, -1, -1, -1));
}

TEST_F(SaveRepairTest, AnEmptyEntryInAListOfRecordsIsANewRecord) {
    ASSERT_TRUE(SaveFiles(persistence->store()).Write(R"({"loginSlotNum": 1, "saveSlots": [null, {
        "isFirstInited": true, "sozaiDataList": [null, null, {"haveAmount": 5}], "questSaveDatas": [null],
        "heroSaveData": {"soubiPresets": [null]}
    }, null]})"));
    Relaunch();

    ASSERT_EQ(SaveData::Instance().loginSlotNum, 1);
    EXPECT_FALSE(SaveData::Instance().saveSlots[0].isFirstInited);
    const SaveSlot& slot = CurrentSlot();
    EXPECT_EQ(slot.sozaiDataList[1].saveNumber, 1);
    EXPECT_EQ(slot.sozaiDataList[2].haveAmount, 5);
    ASSERT_EQ(slot.questSaveDatas.size(), 1u);
    EXPECT_EQ(slot.questSaveDatas[0].tartgetEnemyNum, -1);
    EXPECT_EQ(CurrentPreset().presetName, "preset");
}

TEST_F(SaveRepairTest, WhatTheTablesLackIsTakenOffButAnEmptyTableJudgesNothing) {
    AddRows(resources.enemyTable, 10);
    CurrentPreset().setPetList = {9, 10, -1, -1, -1};
    CurrentPreset().setMagicList[0] = 3;
    RepairSlotAgainstTables(CurrentSlot());
    EXPECT_THAT(CurrentPreset().setPetList, ElementsAre(9, -1, -1, -1, -1));
    EXPECT_EQ(CurrentPreset().setMagicList[0], 3);
}

}  // namespace
}  // namespace vask
