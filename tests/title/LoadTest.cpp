#include "base/math/Saturate.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using LoadTest = GameTest;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(LoadTest, NumbersThatAReadableSaveHoldsBeyondTheirRangeAreHeldBackBeforePlay) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        SaveSlot& slot = save.saveSlots[0];
        slot._gold = -5'000;
        // Fusions past the cap once set the pet's level cap beyond reach, and its curve was climbed for ever.
        EnemySaveData& pet = slot.enemySaveDataList[1];
        pet.getCount = kMaxInt32;
        pet.petExpM = 9;
        pet.petExpE = 300;
        slot.heroSaveData.soubiPresets[0].setPetList[0] = 1;
    }));
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentSlot().gold(), 0);
    EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr("-5,000"))));
    EXPECT_EQ(CurrentSlot().enemySaveDataList[1].getCount, ResourcesMaster::MAX_PET_GOSEI);
}

}  // namespace
}  // namespace vask
