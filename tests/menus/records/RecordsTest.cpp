/*
 * Checks the records page, opened from the status screen, and the pollster in the village who asks
 * for a review. Both tests write the save in memory first and then play through the screens that
 * read it.
 */
#include "engine/scene/Stage.h"
#include "menus/records/KirokuPanel.h"
#include "menus/records/ReviewPanel.h"
#include "model/LocalizationManager.h"
#include "model/save/Current.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class RecordsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
    }
};

TEST_F(RecordsTest, ThePageCountsDaysFromZeroAndGroupsDigits) {
    CurrentSlot().kiroku.maxDamage = 12'345'678'901;
    ASSERT_TRUE(Play("tap status\n tap kirokuTitle"));
    const KirokuPanel& page = *FindFirst<KirokuPanel>();
    EXPECT_THAT(page.kirokuTitle->text(), testing::EndsWith("1"));
    // A fresh save puts 0 in the line for days while the title ends in 1, so the two counts start
    // from different numbers.
    EXPECT_THAT(page.kirokuText->text(), testing::HasSubstr(LocalizationManager::GetKiroku("r1", "0")));
    EXPECT_THAT(page.kirokuText->text(), testing::HasSubstr(LocalizationManager::GetKiroku("r42", "12,345,678,901")));
}

TEST_F(RecordsTest, ThePollsterAsksOnceAndThenLeaves) {
    webAddresses->review = "https://example.com/review";
    CurrentHero().storyRank = 3;
    CurrentSlot().rankMessageList = {"Home3"};  // The village has had its say about the new rank.
    ASSERT_TRUE(Play("goto Home\n wait 2"));
    // Stops two units short of the pollster, and the stick then pushes the hero into the pollster
    // to start the talk.
    ASSERT_TRUE(WalkTo(*driver, Stage::Get().scene().Find("pollster")->position() - Vec2{0, 2}));
    ASSERT_TRUE(Play("stick 0 1 1\n wait 1\n tap yes"));
    EXPECT_TRUE(Hub().reviewPanel->isOpen());
    ASSERT_TRUE(Play("tap okButton"));
    EXPECT_FALSE(IsFrozen());

    // Entering the village again builds its scene anew, which is when the pollster is left out.
    ASSERT_TRUE(Play("goto Home\n wait 2"));
    EXPECT_EQ(Stage::Get().scene().Find("pollster"), nullptr);
}

}  // namespace
}  // namespace vask
