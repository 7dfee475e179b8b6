/*
 * Checks the rules of the endless dungeon without starting the game: the floor a run starts on,
 * the floor number in a scene's name, and which clears are reported for the ranking.
 */
#include "model/dungeon/EndlessRules.h"

#include <gtest/gtest.h>

#include "model/save/SaveSlot.h"

namespace vask {
namespace {

TEST(EndlessRulesTest, ARunSkipsFloorsFromTheSixteenthOn) {
    // Floors count from zero, so 15 is the sixteenth; from there a run starts nine below the best,
    // as 40 gives 31.
    for (const auto& [best, start] : {std::pair{-1, 0}, {14, 0}, {15, 6}, {40, 31}})
        EXPECT_EQ(EndlessStartFloor(best), start);
}

TEST(EndlessRulesTest, AFloorIsTheLastThreeDigitsOfItsScene) {
    for (const auto& [name, floor] :
         {std::pair{"Mugen029", 29}, {"120", 120}, {"", 0}, {"12", 0}, {"Mugen-12", 0}, {"Mugen12a", 0}}) {
        EXPECT_EQ(EndlessFloorOfScene(name), floor) << name;
    }
}

TEST(EndlessRulesTest, OnlyABetterTimeOnTheDeepestFloorGoesToTheRanking) {
    SaveSlot slot;
    EXPECT_TRUE(RecordEndlessClear(slot, 2, 30));
    EXPECT_TRUE(RecordEndlessClear(slot, 3, 50));
    EXPECT_FALSE(RecordEndlessClear(slot, 3, 60));
    EXPECT_TRUE(RecordEndlessClear(slot, 3, 40));
    // The 20 improves floor 2's own record, but floor 3 is deeper by now, so it is not for the
    // ranking.
    EXPECT_FALSE(RecordEndlessClear(slot, 2, 20));
    EXPECT_EQ(slot.bestMugenStageNumber, 3);
    EXPECT_EQ(slot.GetMugenSaveData(2).bestTime, 20);
    EXPECT_EQ(slot.GetMugenSaveData(3).bestTime, 40);
    EXPECT_EQ(slot.GetMugenSaveData(3).clearCount, 3);
}

}  // namespace
}  // namespace vask
