/*
 * Checks that the effects of several pets are summed, each pet giving only what its level has
 * unlocked.
 */
#include "model/pet/PetAura.h"

#include "model/HugeExp.h"
#include "model/ModelTest.h"

namespace vask {
namespace {

using PetAuraTest = ModelTest;

TEST_F(PetAuraTest, AddsUpWhatEachPetHasUnlocked) {
    AddRows(resources.enemyTable, 2);
    for (EnemyCharacter& species : resources.enemyTable.All) {
        species.FirstExpAmount = 100;
        species.Params = "MOV:1; ATK:5; REGEN_TICK:2; Lv=2_DEF_MULT:10%; Lv=3_ATK:100";
    }
    // 100 experience brings pet 1 to level 2, while pet 0 stays at 1. Both give MOV, ATK and the
    // tick, only pet 1 gives DEF, and neither has the 100 ATK of level 3.
    CurrentSlot().enemySaveDataList[1].AddPetExpHuge(HugeExp::FromLong(100));

    const AccessoryEffects aura = SumPetAuras(std::array{0, -1, 1, 9999});
    EXPECT_EQ(aura.movAdd, 2);
    EXPECT_EQ(aura.flat.Get(StatusType::ATK), 10);
    EXPECT_FLOAT_EQ(aura.mult.Get(StatusType::DEF), 0.1f);
    EXPECT_FLOAT_EQ(aura.misc.Get(MiscEffect::RegenTick), 4);
}

}  // namespace
}  // namespace vask
