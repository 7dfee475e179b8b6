#include "model/pet/PetSkillUnlockAnnouncer.h"

#include "model/ModelTest.h"
#include "model/accessory/AccessoryEffectRegistry.h"

namespace vask {
namespace {

using PetSkillUnlockAnnouncerTest = ModelTest;

TEST_F(PetSkillUnlockAnnouncerTest, AnnouncesEachLevelPassedOnceLowestFirst) {
    const std::string_view column = "Lv=12_MOV:1, Lv=10_ATK:5, Lv=9_VIT:1, Lv=10_DEF:7, Lv=13_LUK:1";
    const std::vector<std::string> expected = {
        "Lv.10 " + AccessoryEffectRegistry::BuildDisplayTextFromParams("ATK:5; DEF:7", 11) + " を覚えた",
        "Lv.12 " + AccessoryEffectRegistry::BuildDisplayTextFromParams("MOV:1", 11) + " を覚えた",
    };
    EXPECT_EQ(PetSkillUnlockAnnouncer::BuildUnlockMessages(column, 9, 12, 11), expected);
    EXPECT_TRUE(PetSkillUnlockAnnouncer::BuildUnlockMessages(column, 12, 9, 1).empty());
}

}  // namespace
}  // namespace vask
