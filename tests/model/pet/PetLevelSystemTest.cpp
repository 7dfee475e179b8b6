/*
 * Gives experience to a pet and checks its level, its cap and the texts shown for it. The
 * experience and the number of captures live in the current slot, so the tests change them there,
 * and the pet's level has to follow.
 */
#include "model/pet/PetLevelSystem.h"

#include "model/ModelTest.h"

namespace vask {
namespace {

/// Species 0, captured once, needs 100 experience for level 2.
class PetLevelSystemTest : public ModelTest {
protected:
    PetLevelSystemTest() {
        AddRows(resources.enemyTable, 1);
        resources.enemyTable.All[0].FirstExpAmount = 100;
        saved().getCount = 1;
    }

    static EnemySaveData& saved() { return CurrentSlot().enemySaveDataList[0]; }
};

TEST_F(PetLevelSystemTest, LevelFollowsSavedExperience) {
    PetLevelSystem pet(0);
    EXPECT_FALSE(pet.AddPetExp(HugeExp::FromLong(50)));
    EXPECT_EQ(pet.GetNextNeedExpString(), "50");
    // 50 + 165 = 215 pays for the steps of 100 and 115. A second object for the same species then
    // finds level 3 from the save alone.
    EXPECT_TRUE(pet.AddPetExp(HugeExp::FromLong(165)));
    EXPECT_EQ(pet.GetLevelString(), "Lv.3");
    EXPECT_EQ(PetLevelSystem(0).level(), 3);

    saved().Sengi();
    EXPECT_EQ(pet.CalcPetLevel_Huge(), 1);
}

TEST_F(PetLevelSystemTest, RaisedCapGivesOnlyTheLevelsEarned) {
    const PetLevelCurve curve{.firstExpAmount = 100};
    PetLevelSystem pet(0);
    // The total at which level 99 ends is just enough for level 100, the cap after one capture.
    EXPECT_TRUE(pet.AddPetExp(curve.ProgressAt(HugeExp(1, 99), 99).nextTotal));
    EXPECT_EQ(pet.level(), 100);
    EXPECT_EQ(pet.GetNextNeedExpString(), "---");

    saved().getCount = 2;
    // The raised cap gives no level by itself: the total is only 1 into level 100. The result
    // tells whether a level was gained.
    EXPECT_FALSE(pet.AddPetExp(HugeExp::FromLong(1)));
    EXPECT_EQ(pet.level(), 100);
    EXPECT_FALSE(pet.isMaxLevel());

    // What is gained at the cap counts once the cap rises.
    EXPECT_TRUE(pet.AddPetExp(pet.nextExpHuge()));
    EXPECT_FALSE(pet.AddPetExp(pet.nextExpHuge()));
    EXPECT_FALSE(pet.AddPetExp(pet.nextExpHuge()));
    EXPECT_EQ(pet.level(), 101);
    saved().getCount = 50;
    EXPECT_TRUE(pet.AddPetExp(HugeExp::FromLong(1)));
    EXPECT_EQ(pet.level(), 102);
}

TEST_F(PetLevelSystemTest, UnknownSpeciesStaysAtLevelOne) {
    // The table has one row, so 1 is the first number past its end.
    for (const int number : {-1, 1, 9999}) {
        PetLevelSystem pet(number);
        EXPECT_FALSE(pet.AddPetExp(HugeExp(1, 9)));
        EXPECT_EQ(pet.level(), 1);
    }
}

}  // namespace
}  // namespace vask
