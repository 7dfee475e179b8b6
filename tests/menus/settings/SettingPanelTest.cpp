/*
 * Works the settings screen by script: switches and slider, the shortcut bar, the credits, the
 * transfer to another device and the page of other games. The fixture leaves the screen open, so
 * the game is frozen when a test begins. Tests that change something behind the screen's back
 * close it and open it again, because its texts and buttons are refreshed on opening.
 */
#include "menus/settings/SettingPanel.h"

#include "engine/scene/Stage.h"
#include "hud/HeaderPanel.h"
#include "model/save/Current.h"
#include "online/ServerAddress.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/WebAddresses.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class SettingPanelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2\n tap settings"));
    }

    // Finds the panel anew at each call, so no reference is carried over a restart.
    static SettingPanel& panel() { return *FindFirst<SettingPanel>(); }
};

TEST_F(SettingPanelTest, ChangesSurviveLeavingForTheTitleAndAreShownAgain) {
    // The message switch is checked against its starting value, so that value is read before the
    // tap; the other controls are checked against fixed ones.
    const bool hadMessages = CurrentSlot().isSozaiMessage;
    ASSERT_TRUE(Play("tap seSlider\n tap sozaiToggle\n tap sozaiMessageToggle\n tap rankingToggle\n tap effectToggle"));
    ASSERT_TRUE(Play("tap toTitle\n until Title"));
    EXPECT_FALSE(IsFrozen());

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Play("wait 2\n tap settings"));
    EXPECT_EQ(panel().seSlider->value, 5);
    EXPECT_TRUE(panel().sozaiToggle->isOn);
    EXPECT_NE(panel().sozaiMessageToggle->isOn, hadMessages);
    EXPECT_TRUE(panel().rankingToggle->isOn);
    EXPECT_FALSE(panel().effectToggle->isOn);
}

TEST_F(SettingPanelTest, TheShortcutBarComesAndGoesWithItsSwitch) {
    const auto barIsShown = [] { return Header().shortCutPanel->object().isActive(); };
    EXPECT_TRUE(panel().itemToggle->isOn);
    ASSERT_TRUE(Play("tap itemToggle\n tap close"));
    EXPECT_FALSE(barIsShown());

    // A refresh of the items, as a purchase makes, leaves it hidden.
    Header().shortCutPanel->PanelInit();
    EXPECT_FALSE(barIsShown());
    ASSERT_TRUE(Play("tap settings"));
    EXPECT_FALSE(panel().itemToggle->isOn);
    ASSERT_TRUE(Play("tap itemToggle"));
    EXPECT_TRUE(barIsShown());
}

TEST_F(SettingPanelTest, BackClosesTheCreditsFirst) {
    ASSERT_TRUE(Play("tap credits\n back"));
    EXPECT_FALSE(panel().creditPanel->isShown());
    EXPECT_TRUE(IsFrozen());
    ASSERT_TRUE(Play("back"));
    EXPECT_FALSE(IsFrozen());
}

TEST_F(SettingPanelTest, OffersOneTakeOverADayAndOnlyWhereAnotherDeviceCanFetchIt) {
    // With no server address set there is nowhere another device could fetch the save from, so the
    // button is refused.
    EXPECT_EQ(panel().hikitugiLimitText->text(), "Shared server only");
    EXPECT_FALSE(Play("tap hikitugiButton"));

    ServerAddress::Get().Set("https://example.invalid");
    // A transfer dated today leaves 0 for the day. Moving that date back by one day below makes it
    // 1 and frees the button.
    SaveData::Instance().beforeTransfarDay = TimeStamper::Instance->GetNowDay();
    ASSERT_TRUE(Play("tap close\n tap settings"));
    EXPECT_THAT(panel().hikitugiLimitText->text(), testing::HasSubstr("0"));
    EXPECT_FALSE(Play("tap hikitugiButton"));

    --SaveData::Instance().beforeTransfarDay;
    ASSERT_TRUE(Play("tap close\n tap settings"));
    EXPECT_THAT(panel().hikitugiLimitText->text(), testing::HasSubstr("1"));
    EXPECT_TRUE(Play("tap hikitugiButton"));
}

TEST_F(SettingPanelTest, OtherGamesNeedAnAddressAndCloseWithTheScreen) {
    EXPECT_FALSE(panel().otherGameButton->isShown());
    webAddresses->otherGame = "https://example.com/games";
    // The screen was opened before the address was set, hence the first back and the new opening.
    // A single back from the page of other games then closes the whole screen, or the settings
    // button could not be tapped again.
    ASSERT_TRUE(Play("back\n tap settings\n tap otherGameButton\n tap storeButton\n back\n tap settings"));
    EXPECT_FALSE(panel().otherGamePanel->isShown());
}

}  // namespace
}  // namespace vask
