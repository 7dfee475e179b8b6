/*
 * Checks the messages for skills that a pet learns when it goes from one level to another, in two
 * languages.
 */
#include "model/pet/PetSkillUnlockAnnouncer.h"

#include "engine/text/StringTables.h"
#include "model/ModelTest.h"

namespace vask {
namespace {

using PetSkillUnlockAnnouncerTest = ModelTest;

TEST_F(PetSkillUnlockAnnouncerTest, AnnouncesEachLevelPassedOnceLowestFirst) {
    const std::string_view column = "Lv=12_MOV:1, Lv=10_ATK:5, Lv=9_VIT:1, Lv=10_DEF:7, Lv=13_LUK:1";
    assets.Write("texts/common/pet-skills.json",
                 R"({"petSkillLearnt": {"ja": "Lv.{0} {1} を覚えた", "en": "Lv.{0} Learnt {1}"}})");

    StringTables::Get().SetLanguage("ja");
    // Level 9 was held before and 13 is not reached, so both are left out. The two effects of
    // level 10 share a message in column order. The last argument, 11, doubles ATK and DEF but
    // leaves MOV at 1.
    EXPECT_THAT(PetSkillUnlockAnnouncer::BuildUnlockMessages(column, 9, 12, 11),
                testing::ElementsAre("Lv.10 ATK+10・DEF+14 を覚えた", "Lv.12 MOV+1 を覚えた"));
    StringTables::Get().SetLanguage("en");
    EXPECT_THAT(PetSkillUnlockAnnouncer::BuildUnlockMessages(column, 11, 12, 1),
                testing::ElementsAre("Lv.12 Learnt MOV+1"));
    // A level that goes down announces nothing.
    EXPECT_TRUE(PetSkillUnlockAnnouncer::BuildUnlockMessages(column, 12, 9, 1).empty());
}

}  // namespace
}  // namespace vask
