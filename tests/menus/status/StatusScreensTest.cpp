/*
 * Tests the status screen and its page for sharing out stat points, along with the rules that
 * count those points. Points added on the page are a draft: undo and back throw them away, and
 * decide writes them to the save, where they start to count for attack. The fixture writes a hero
 * of level 10 into the save and opens the status screen, so many tests start from 54 free points.
 * Loadout names and resets are checked on the same screens.
 */
#include "base/math/Saturate.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "menus/status/HomeFuriwakePanel.h"
#include "menus/status/HomeStatusPanel.h"
#include "model/ResourcesMaster.h"
#include "model/hero/HeroProgress.h"
#include "model/hero/StatPoints.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/dialogs/CautionPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

class StatusScreensTest : public GameTest {
protected:
    /// A hero of level 10 has 54 points.
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            HeroProgress::FromTotal(HugeExp::FromLong(2'200), {}).Write(save.slotInPlay().heroSaveData);
            save.slotInPlay().heroSaveData.expFormatVersion = 1;
            // The stored step is a choice among the step buttons, and 77 is none of them. The page
            // then adds one point a tap, as the tests below see before they choose a step.
            save.slotInPlay().furiwakeBairituNum = 77;
        }));
        ASSERT_TRUE(LogIn());
        ASSERT_EQ(Hero::Instance->level, 10);
        ASSERT_TRUE(Play("wait 2\n tap status"));
    }

    static auto& allocated() { return CurrentHero().statusPointList; }
    static int& resetItems() { return CurrentSlot().useItemDataList[6].haveAmount; }
    static int64_t attack() { return Hero::Instance->heroStatusManager->bs.stat(StatusType::ATK); }
    static HomeFuriwakePanel& points() { return *Hub().homeFuriwakePanel; }
};

TEST_F(StatusScreensTest, OnlyConfirmedPointsCountAndTheySurviveARestart) {
    const int64_t before = attack();
    // Two drafts are dropped here, one by undo and one by leaving the page, so all 54 points are
    // free again.
    ASSERT_TRUE(Play("tap allocate\n tap stat0/addButton\n tap undo\n tap stat1/addButton\n back\n tap allocate"));
    EXPECT_EQ(points().nokoriPoint, 54);

    // One point goes to stat 0, then step9 puts the remaining 53 in stat 2 and step1 takes ten
    // back. That leaves 43 there and 10 free, and the save remembers step 1.
    ASSERT_TRUE(Play("tap stat0/addButton\n tap step9\n tap stat2/addButton\n tap step1\n tap stat2/backButton"));
    EXPECT_THAT(allocated(), Each(0));
    ASSERT_TRUE(Play("tap decide\n back"));
    EXPECT_GT(attack(), before);
    EXPECT_EQ(Hub().homeStatusPanel->furiwakePoint->text(), "10pt");
    EXPECT_TRUE(IsFrozen());
    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(IsFrozen());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(allocated(), ElementsAre(1, 0, 43, 0, 0, 0, 0));
    EXPECT_EQ(CurrentSlot().furiwakeBairituNum, 1);
}

TEST_F(StatusScreensTest, AHeldButtonRepeatsAfterAPauseAndStopsAtTheLimits) {
    // The press itself adds one point, and 0.3 seconds is too short for repeating to begin.
    ASSERT_TRUE(Play("tap allocate\n hold stat0/addButton 0.3"));
    EXPECT_EQ(points().GetUsingPoint(), 1);
    ASSERT_TRUE(Play("hold stat0/addButton 1\n wait 1"));
    // The second hold adds about twenty points to the first one. The wait after it would show a
    // button that went on repeating once released.
    EXPECT_NEAR(points().GetUsingPoint(), 21, 2);
    ASSERT_TRUE(Play("hold stat0/addButton 3"));
    EXPECT_EQ(points().GetUsingPoint(), 54);

    // Five of this material give more points than one stat can take, so the largest step runs into
    // the limit of the stat and not into the end of the points.
    CurrentSozai(Material::FreePointFlat).haveAmount = 5;
    ASSERT_TRUE(Play("tap undo\n tap step9\n tap stat0/addButton\n tap decide"));
    EXPECT_EQ(allocated()[0], ResourcesMaster::GetMaxFuriwake());
    EXPECT_FALSE(points().furiwakeStatusSetList[0]->addButton->isInteractable);
    // Millions are grouped here as on every other screen.
    EXPECT_THAT(points().furiwakeStatusSetList[0]->totalPointText->text(), testing::MatchesRegex("[0-9]+(,[0-9]{3})+"));
}

TEST_F(StatusScreensTest, AResetCostsAnItemUntilItIsFree) {
    resetItems() = 0;
    // Without the item the request ends in a caution, and the point already decided stays where it
    // is.
    ASSERT_TRUE(Play("tap allocate\n tap stat3/addButton\n tap decide\n tap reset\n tap useItem"));
    EXPECT_TRUE(Hub().cautionPanel->isOpen());
    EXPECT_EQ(allocated()[3], 1);

    resetItems() = 2;
    // The two backs put away the caution and the question beneath it before the reset is asked for
    // again. This time one of the two items is spent, which the restart confirms.
    ASSERT_TRUE(Play("back\n back\n tap reset\n tap useItem"));
    EXPECT_EQ(points().nokoriPoint, 54);
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_THAT(allocated(), Each(0));
    EXPECT_EQ(resetItems(), 1);

    // Once this material has been obtained the reset happens on the first tap, with no question
    // about an item, and the item count reads 100.
    CurrentSozai(Material::FreeStatReset).isFirstGot = true;
    ASSERT_TRUE(Play("wait 2\n tap status\n tap allocate\n tap stat3/addButton\n tap decide\n tap reset"));
    EXPECT_THAT(allocated(), Each(0));
    EXPECT_EQ(resetItems(), 100);
}

TEST_F(StatusScreensTest, EachLoadoutKeepsItsOwnName) {
    // Tapping another loadout while the field is being edited must store the name under loadout 3,
    // at index 2, before the screen switches to loadout 1.
    ASSERT_TRUE(Play("tap preset3\n tap presetField\n type X\n tap preset1"));
    EXPECT_EQ(CurrentHero().currentSoubiPresetNum, 0);
    EXPECT_EQ(Hub().homeStatusPanel->presetField->text(), "preset 1");
    EXPECT_EQ(CurrentHero().soubiPresets[2].presetName, "preset 3X");

    // A quick tap, down and up within a frame, still keeps the name before the button changes the loadout.
    ASSERT_TRUE(Play("tap preset3\n tap presetField\n type Z"));
    // Looks up where the button is on the screen, so that the finger can go down and up there with
    // no frame in between.
    const std::vector<ObservedButton> buttons = ObserveGame().buttons;
    const auto first = std::ranges::find(buttons, "preset1", &ObservedButton::name);
    ASSERT_NE(first, buttons.end());
    Input::Get().PressFinger({first->x, first->y});
    Input::Get().LiftFinger({first->x, first->y});
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_EQ(CurrentHero().currentSoubiPresetNum, 0);
    EXPECT_THAT(CurrentHero().soubiPresets[2].presetName, HasSubstr("Z"));

    ASSERT_TRUE(Play("tap presetField\n type Y\n back"));
    EXPECT_FALSE(Hub().homeStatusPanel->isOpen());
    EXPECT_EQ(CurrentHero().soubiPresets[0].presetName, "preset 1Y") << "the back key keeps what was typed";
}

TEST_F(StatusScreensTest, PointsFollowLevelSuperRebirthsAndMaterials) {
    const struct {
        int level, superRebirths;
        int64_t points;
    } cases[] = {{1, 0, 0},      {2, 0, 5},       {100, 0, 1'485}, {100, 1, 3'270},
                 {1, 9, 24'300}, {1, 10, 35'000}, {1, 25, 190'000}};
    for (const auto& each : cases) {
        CurrentHero().superTenseiCount = each.superRebirths;
        EXPECT_EQ(EarnedStatPoints(each.level), each.points) << each.level << ", " << each.superRebirths;
    }
    // The result stops at the largest int where the plain product would overflow.
    EXPECT_EQ(LevelStatPoints(100'000, 30), kMaxInt32);

    CurrentHero().superTenseiCount = 1;
    CurrentSozai(Material::StargazerGift).isFirstGot = true;
    CurrentSozai(Material::FreePointFactorLarge).haveAmount = 100;
    CurrentSozai(Material::FreePointFactorSmall).haveAmount = 250;
    CurrentSozai(Material::FreePointFlat).haveAmount = 1;
    CurrentSozai(Material::FreePointTotalFactor).haveAmount = 500;
    // The order matters: 10'300 times 3 is 30'900, adding 10'000 gives 40'900, and doubling the
    // whole gives 81'800.
    EXPECT_EQ(EarnedStatPoints(1), (10'300 * 3 + 10'000) * 2);

    // Seven stats at the largest int add up to far more than 32 bits hold and than was earned. The
    // free points must come out as 0, not as a negative or wrapped number.
    allocated().fill(kMaxInt32);
    EXPECT_EQ(FreeStatPoints(1), 0);
    ResetStatPoints();
    EXPECT_EQ(FreeStatPoints(1), EarnedStatPoints(1));
}

}  // namespace
}  // namespace vask
