/*
 * Tests both kinds of rebirth, the priestess's ordinary one and the altar's super one, through the
 * game and through the rules behind them. The fixture walks the hero to a spot from which the
 * chapel can be reached without meeting anyone else. The tests then bring the hero to the level
 * cap, confirm a rebirth and restart, so that the fresh hero and the new cap are read from the
 * save.
 */
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "menus/rebirth/SuperTenseiPanel.h"
#include "menus/rebirth/TenseiPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class RebirthPanelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));

        // The shortest way to the chapel brushes the elder's gifts, which would end the walk.
        constexpr Vec2 kEastOfTheFountain{40, 56};
        ASSERT_TRUE(WalkTo(*driver, kEastOfTheFountain, 1));
    }

    // Gives far more experience than the cap needs, and puts points in every stat so that a
    // rebirth that failed to clear them would show.
    static void GrowToTheCap() {
        Hero::Instance->AddHeroExpHuge(HugeExp::FromLong(1'000'000'000'000'000));
        CurrentHero().statusPointList.fill(5);
    }

    void ExpectAFreshHeroAfterARestart(int levelCap) {
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn());
        EXPECT_EQ(Hero::Instance->level, 1);
        EXPECT_THAT(CurrentHero().statusPointList, testing::Each(0));
        EXPECT_EQ(ResourcesMaster::GetMaxHeroLevel(), levelCap);
    }
};

TEST_F(RebirthPanelTest, WalkingToThePriestessBumpsIntoHer) {
    ASSERT_TRUE(Play("walk priestess"));
    EXPECT_TRUE(IsFrozen());
    EXPECT_LT(Distance(Hero::Instance->object().position(), Stage::Get().scene().Find("priestess")->position()), 2.5f);
}

TEST_F(RebirthPanelTest, ThePriestessRefusesUntilTheCapAndThenRaisesIt) {
    ASSERT_TRUE(TalkTo(*driver, "priestess"));
    EXPECT_THAT(Hub().tenseiPanel->tenseiEnableLevelText->text(), testing::HasSubstr("100"));
    EXPECT_FALSE(Play("tap tenseiButton"));

    GrowToTheCap();
    // The panel was opened while the hero was still too weak, so it is set up again to see the new
    // level.
    Hub().tenseiPanel->PanelInit();
    ASSERT_TRUE(Play("tap tenseiButton\n wait 1\n tap textBG\n wait 0.5"));
    EXPECT_FALSE(IsFrozen());
    ExpectAFreshHeroAfterARestart(110);
}

TEST_F(RebirthPanelTest, TheAltarClosesOrdinaryRebirthForGood) {
    // Ten ordinary rebirths are the limit and bring the cap to 200, the level the altar asks for.
    // The super rebirth sets their count back to zero, yet the cap stays at 200 and the ordinary
    // kind stays closed.
    CurrentHero().tenseiCount = 10;
    CurrentSlot().rtaBestTimeList[3] = 100;
    GrowToTheCap();
    ASSERT_TRUE(TalkTo(*driver, "superRebirth"));
    ASSERT_TRUE(Play("tap tenseiButton"));
    ExpectAFreshHeroAfterARestart(200);
    EXPECT_EQ(CurrentHero().tenseiCount, 0);

    Hub().tenseiPanel->PanelInit();
    EXPECT_EQ(Hub().tenseiPanel->tenseiCountText->text(), LocalizationManager::GetCommon("転生の極致"));
    // What a rebirth would give is not shown beside a button that can never be pressed.
    EXPECT_FALSE(Hub().tenseiPanel->details->isActive());
    EXPECT_EQ(Hub().tenseiPanel->closedText->text(), LocalizationManager::GetCommon("rebirth.surpassed"));
}

TEST_F(RebirthPanelTest, EachRebirthHasItsLevelAndItsLimit) {
    using enum RebirthState;
    struct Case {
        int rebirths, superRebirths, level;
        RebirthState ordinary, super;
    };
    // The cap starts at 100 and grows by ten with each ordinary rebirth: after one it is 110, so
    // 109 is too low, and after nine it is 190, so 190 is enough. A super rebirth needs 200, so
    // 199 fails, and after thirty of them even 200 gives Exhausted.
    for (const Case& row : {Case{1, 0, 109, LevelTooLow, LevelTooLow}, Case{9, 0, 190, Ready, LevelTooLow},
                            Case{10, 0, 200, Exhausted, Ready}, Case{0, 29, 199, Surpassed, LevelTooLow},
                            Case{0, 30, 200, Surpassed, Exhausted}}) {
        CurrentHero().tenseiCount = row.rebirths;
        CurrentHero().superTenseiCount = row.superRebirths;
        EXPECT_EQ(RebirthStateAt(row.level), row.ordinary) << row.level;
        EXPECT_EQ(SuperRebirthStateAt(row.level), row.super) << row.level;
    }
}

}  // namespace
}  // namespace vask
