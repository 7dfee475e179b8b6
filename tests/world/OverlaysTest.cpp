/*
 * Checks the overlays that lie over the field: the choice after a death, the run timer's panel and
 * the idle mode. Fall kills the hero and returns the names of the buttons that can be pressed, in
 * a fixed order, so the tests compare whole lists. Each revival spends something, and the next
 * fall shows what is left to offer.
 */
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/ui/UiProbe.h"
#include "field/HochiMode.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "model/combat/Revival.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/panel/AndroidBackKey.h"
#include "support/GameTest.h"
#include "world/map/MapMaster.h"
#include "world/overlays/RTAPanel.h"

namespace vask {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class OverlaysTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    static HeroStatusManager& status() { return *Hero::Instance->heroStatusManager; }

    /// Fells the hero, once any invincibility has worn off, and lists the ways back.
    std::vector<std::string> Fall() {
        EXPECT_TRUE(Play("wait 3"));
        status().SlipDamage(status().bs.maxHP);
        EXPECT_TRUE(Play("wait 2"));
        std::vector<std::string> ways{"revialButton", "crystalRevialButton", "goHome"};
        std::erase_if(ways, [](const std::string& way) { return !FindPressable(way); });
        return ways;
    }
};

TEST_F(OverlaysTest, ADeathOffersTheItemThenCrystalsThenOnlyTheWayHome) {
    ASSERT_TRUE(Play("goto Map01_1"));
    // Brings the gold to exactly 1000 whatever the save holds: with 300 it adds 700.
    CurrentSlot().AddGold(1000 - CurrentSlot().gold());
    CurrentSlot().useItemDataList[kRevivalItem].AddAmount(1);
    SaveData::Instance().AddCrystal(0, 5);

    ASSERT_THAT(Fall(), ElementsAre("revialButton", "goHome"));
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("100 gold")));
    ASSERT_TRUE(Play("tap revialButton"));
    ASSERT_THAT(Fall(), ElementsAre("crystalRevialButton", "goHome"));
    ASSERT_TRUE(Play("tap crystalRevialButton"));
    EXPECT_EQ(CurrentSlot().gold(), 1000);
    // The revival cost 3 of the 5 crystals, and the 2 left are too few for another.
    EXPECT_EQ(SaveData::Instance().GetTotalCrystalAmount(), 2);
    EXPECT_FALSE(IsFrozen());

    ASSERT_THAT(Fall(), ElementsAre("goHome"));
    ASSERT_TRUE(Play("back\n until Home"));
    // Going home costs the 100 gold announced above, where the revivals cost none.
    EXPECT_EQ(CurrentSlot().gold(), 900);
    EXPECT_EQ(status().bs.hp(), status().bs.maxHP);
    EXPECT_THAT(AndroidBackKey::Instance->closeActionList(), IsEmpty());
}

TEST_F(OverlaysTest, TheKeyItemForcesOneRevivalOnEachMapThatAllowsNone) {
    CurrentSlot().useItemDataList[kRevivalItem].AddAmount(9);
    CurrentSozai(Material::Revival).isFirstGot = true;
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(Play("goto Map01_1"));
        // Set again on each visit, as the map just entered has its own MapMaster. The second visit
        // shows that the forced revival is granted anew.
        FindFirst<MapMaster>()->isRevival = false;
        ASSERT_THAT(Fall(), Contains("revialButton"));
        ASSERT_TRUE(Play("tap revialButton"));
        // Items are still left, so it is the one use per visit that rules out a second revival.
        ASSERT_THAT(Fall(), ElementsAre("goHome"));
        ASSERT_TRUE(Play("tap goHome\n until Home"));
    }
}

TEST_F(OverlaysTest, ARestartedRunKeepsItsBestTimesAndTheFieldStillUnderItsMessage) {
    SaveSlot& slot = CurrentSlot();
    slot.rtaTimeList = {95.5f, 300, 0};
    slot.rtaBestTimeList = {100, 200, 400};
    slot.rtaBossClearFlag = {true, true};
    slot.enemySaveDataList[10].deathCount = 1;
    Hub().rtaPanel->PanelInit();
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_THAT(ObserveGame().texts, testing::IsSupersetOf({"1.Bramblehorn", "2. ???????"}));

    ASSERT_TRUE(Play("tap restart\n wait 1"));
    EXPECT_TRUE(IsFrozen());
    // Still zero after a second, because the timer stands while the message is open.
    EXPECT_EQ(slot.rtaTimer, 0);
    EXPECT_THAT(slot.rtaTimeList, testing::Each(0));
    EXPECT_THAT(slot.rtaBossClearFlag, testing::Each(false));
    // Each entry keeps the lower time: 95.5 beats 100, 300 loses to 200, and 0 means not reached,
    // so it must not replace 400.
    EXPECT_EQ(slot.rtaBestTimeList, (decltype(slot.rtaBestTimeList){95.5f, 200, 400}));
}

TEST_F(OverlaysTest, OnlyFourTapsInARowEndTheIdleMode) {
    const std::string threeTaps = "touch 360 640\n touch 360 640\n touch 360 640\n";
    // Six taps, but the pause of two seconds starts the count over; the single touch below is then
    // the fourth in a row.
    ASSERT_TRUE(Play("tap idle\n" + threeTaps + "wait 2\n" + threeTaps));
    EXPECT_TRUE(HochiMode::isHochi);
    EXPECT_EQ(Clock::Get().targetFrameRate, 36);
    ASSERT_TRUE(Play("touch 360 640"));
    EXPECT_FALSE(HochiMode::isHochi);
    EXPECT_EQ(Clock::Get().targetFrameRate, 60);
}

}  // namespace
}  // namespace vask
