/*
 * Checks that a damaged or outdated save becomes playable again. The repair has two stages:
 * RepairSave needs no tables, and RepairSlotAgainstTables later applies the limits that come from
 * them. Some tests write JSON to the store and call Relaunch, which covers reading and repair
 * together, while others spoil the live save and call the stages directly. ForEachBoundedNumber
 * lists the numbers with limits, and the tests use it both to spoil them and to check them.
 */
#include "model/save/SaveRepair.h"

#include "model/ModelTest.h"

#include <limits>

namespace vask {
namespace {

using SaveRepairTest = ModelTest;
using testing::ElementsAre;

TEST_F(SaveRepairTest, AStoredSaveWithShortListsAndWildNumbersCanBePlayed) {
    // The text has one slot and short lists, and most numbers lie just outside their range or at
    // its edge. Login slot 3 is past the last of the three slots, 2.
    ASSERT_TRUE(SaveFiles(persistence->store()).Write(R"({"loginSlotNum": 3, "saveSlots": [{
        "isFirstInited": true, "currentSkinNum": 20, "shortCutList": [4, 50, -2], "enemySaveDataList": [],
        "sozaiDataList": [{"saveNumber": 9000, "haveAmount": 5}], "todayArenaShopList": [400, 3, -1],
        "questSaveDatas": [{"tartgetEnemyNum": 500, "isQuesting": true}, {"tartgetEnemyNum": 499, "isQuesting": true}],
        "heroSaveData": {"currentSoubiPresetNum": -1, "attributeNum": 5, "storyRank": 12, "soubiPresets": [
            {"setSoubiList": [7, 300, -1], "setPetList": [499, 500], "setMagicList": [50, 2], "setAcceList": [-9, 1]}]}
    }]})"));
    Relaunch();

    // An ASSERT, because CurrentSlot depends on this number.
    ASSERT_EQ(SaveData::Instance().loginSlotNum, 0);
    SaveSlot& slot = CurrentSlot();
    EXPECT_EQ(slot.enemySaveDataList.size(), 500u);
    EXPECT_EQ(slot.sozaiDataList[0].haveAmount, 5);
    // The number 9000 gives way to the record's place in the list, while the 5 pieces are kept.
    EXPECT_EQ(slot.sozaiDataList[0].saveNumber, 0);
    EXPECT_EQ(slot.currentSkinNum, 0);
    // Here a bad number empties its place, so the others keep their positions, and the list is
    // filled up to five. The shop list below drops its bad numbers instead and gets shorter.
    EXPECT_THAT(slot.shortCutList, ElementsAre(4, -1, -1, -1, -1));
    EXPECT_THAT(slot.todayArenaShopList, ElementsAre(3));
    // Enemy numbers end at 499, so the quest for 500 is called off and the one for 499 goes on.
    EXPECT_FALSE(slot.questSaveDatas[0].isQuesting);
    EXPECT_TRUE(slot.questSaveDatas[1].isQuesting);
    EXPECT_EQ(CurrentHero().attributeNum, -1);
    // The rank is a quantity and stops at its highest value, while the attribute above is a choice
    // and falls back to none.
    EXPECT_EQ(CurrentHero().storyRank, 9);
    // A bad or absent piece of gear is replaced by the starting item of that place: 300 by 50 and
    // -1 by 51. Pets, magic and accessories become -1 instead.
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
    // The null in the first place was read as a new slot, so slot 1 keeps its position.
    EXPECT_FALSE(SaveData::Instance().saveSlots[0].isFirstInited);
    const SaveSlot& slot = CurrentSlot();
    EXPECT_EQ(slot.sozaiDataList[1].saveNumber, 1);
    EXPECT_EQ(slot.sozaiDataList[2].haveAmount, 5);
    ASSERT_EQ(slot.questSaveDatas.size(), 1u);
    EXPECT_EQ(slot.questSaveDatas[0].tartgetEnemyNum, -1);
    EXPECT_EQ(CurrentPreset().presetName, "preset");
}

/// Sets every bounded number of the save to one end of its type.
void SetAll(SaveData& save, bool toHighest) {
    // Two limits depend on other data: the accessory's progress on its need of 40, and the best
    // stage on the stages with a record, here 0 to 2.
    save.saveSlots[0].GetAccessoryData(3).need = 40;
    save.saveSlots[0].GetMugenSaveData(2);
    ForEachBoundedNumber(save, false, [&](const BoundedNumber& bounded) {
        std::visit(
            [&]<class Number>(Number* number) {
                using Limits = std::numeric_limits<Number>;
                *number = toHighest ? Limits::max() : Limits::lowest();
            },
            bounded.number);
    });
}

TEST_F(SaveRepairTest, EveryNumberThatSizesALoopOrAnIndexOrIsHeldComesBackInRange) {
    for (const bool toHighest : {true, false}) {
        SCOPED_TRACE(toHighest);
        SaveData& save = SaveData::Instance();
        SetAll(save, toHighest);
        RepairSave(save);
        RepairSlotAgainstTables(CurrentSlot());
        int visited = 0;
        ForEachBoundedNumber(CurrentSlot(), true, [&](const BoundedNumber& bounded) {
            ++visited;
            std::visit(
                [&]<class Number>(Number* number) {
                    // A limit can be higher than the number's type can hold. Such a number stays
                    // at the largest value of its type, so the smaller of the two is expected.
                    const double end = toHighest ? std::min<double>(bounded.highest, std::numeric_limits<Number>::max())
                                                 : bounded.lowest;
                    EXPECT_EQ(static_cast<double>(*number), end) << bounded.name;
                },
                bounded.number);
        });
        // Without this, a walk that visits no numbers would pass the test without checking
        // anything.
        EXPECT_GT(visited, 500);
        EXPECT_EQ(CurrentSlot().GetAccessoryData(3).progress, toHighest ? 40 : 0) << "one level's kills at most";
        EXPECT_EQ(CurrentSlot().bestMugenStageNumber, toHighest ? 2 : -1) << "a stage that has its record";
        EXPECT_EQ(CurrentSlot().enemySaveDataList[7].getCount, toHighest ? ResourcesMaster::MAX_PET_GOSEI : 0);
    }
}

TEST_F(SaveRepairTest, AHeldMaterialStopsAtItsCapOnceTheTablesAreRead) {
    // Material 5 gets a category and with it a cap, while 350 has no row in the table.
    resources.sozaiTable.All[5].Category = 1;
    CurrentSlot().sozaiDataList[5].haveAmount = 5'000;
    CurrentSlot().sozaiDataList[350].haveAmount = 5'000;
    RepairSave(SaveData::Instance());
    EXPECT_EQ(CurrentSlot().sozaiDataList[5].haveAmount, 5'000) << "a cap from the tables waits for them";
    RepairSlotAgainstTables(CurrentSlot());
    EXPECT_EQ(CurrentSlot().sozaiDataList[5].haveAmount, ResourcesMaster::SOZAI_MAX_AMOUNT_LIST[1]);
    EXPECT_EQ(CurrentSlot().sozaiDataList[350].haveAmount, 5'000) << "one that the table lacks is left alone";
}

TEST_F(SaveRepairTest, WhatTheTablesLackIsTakenOffButAnEmptyTableJudgesNothing) {
    // The rows are numbered 0 to 9, so pet 9 is the last that exists and 10 is taken off. The
    // magic table has no rows, and magic 3 must stay: otherwise a table that was not read would
    // strip the player's presets.
    AddRows(resources.enemyTable, 10);
    CurrentPreset().setPetList = {9, 10, -1, -1, -1};
    CurrentPreset().setMagicList[0] = 3;
    RepairSlotAgainstTables(CurrentSlot());
    EXPECT_THAT(CurrentPreset().setPetList, ElementsAre(9, -1, -1, -1, -1));
    EXPECT_EQ(CurrentPreset().setMagicList[0], 3);
}

}  // namespace
}  // namespace vask
