/*
 * Places widgets on a screen in a logged-in game, changes the save beneath them and reads their
 * labels and images. One test checks that money is refreshed while shown and caught up on return,
 * the other that an equipment icon can be reused for different pieces.
 */
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Screen.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/widgets/HaveMoneyUI.h"
#include "shell/widgets/Rainbow.h"
#include "shell/widgets/SoubiImagePrefab.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class WidgetsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        screen = Stage::Get().scene().AddChild("screen");
        screen->Add<Screen>();
    }

    Label& AddLabel() { return screen->AddChild("label").Add<Label>(); }

    Ref<SceneObject> screen;
};

TEST_F(WidgetsTest, MoneyFollowsTheSaveOnlyWhileShown) {
    auto& money = screen->Add<HaveMoneyUI>();
    money.totalCrystalText = AddLabel();
    money.crystalText = AddLabel();
    money.freeCrystalText = AddLabel();
    money.goldText = AddLabel();
    money.maxGoldText = AddLabel();
    // The prefix is looked up, so the expected texts hold in whichever language is active.
    const std::string free = LocalizationManager::GetKakin("無償");

    SaveData::Instance().AddCrystal(1000, 0);
    // A free amount of zero is written after a space and without a sign, while 500 below becomes
    // "+500".
    EXPECT_EQ(money.freeCrystalText->text(), free + " 0");
    SaveData::Instance().AddCrystal(0, 500);
    EXPECT_EQ(money.totalCrystalText->text(), "1,500");
    EXPECT_EQ(money.crystalText->text(), "1,000");
    EXPECT_EQ(money.freeCrystalText->text(), free + "+500");

    CurrentSlot().AddGold(1234);
    EXPECT_EQ(money.maxGoldText->text(), "/99,999,999,999");
    screen->Hide();
    // The save now holds 2234, but the hidden label keeps 1,234. `Show` has to refresh it at once,
    // since no frame is played before the next check.
    CurrentSlot().AddGold(1000);
    EXPECT_EQ(money.goldText->text(), "1,234");
    screen->Show();
    EXPECT_EQ(money.goldText->text(), "2,234");
}

TEST_F(WidgetsTest, AnEquipmentIconCyclesItsLevelOnlyAtTheCap) {
    const auto icon = Instantiate(Template<SoubiImagePrefab>{{"layouts/widgets/SoubiImage"}}, *screen);
    const Label& plus = *icon->plusAmountText;
    auto& pieces = CurrentSlot().soubiDataList;
    // Piece 0 sits exactly at the cap and has three stars, so the image at index 2 is on and the
    // one at index 3 is off. Piece 1, at 7, is expected to be below the cap.
    pieces[0] = {.starRank = 3, .plusAmount = ResourcesMaster::GetSoubiPlusMaxAmount()};
    pieces[1].plusAmount = 7;

    icon->ContentInit(0);
    // A copy is needed because `plus` refers to the live label, whose colour changes during the
    // wait.
    const Color atFirst = plus.color;
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_NE(plus.color, atFirst);
    EXPECT_EQ(plus.color, Rainbow::Current());
    EXPECT_TRUE(icon->starImageContent->starImages[2]->isEnabled());
    EXPECT_FALSE(icon->starImageContent->starImages[3]->isEnabled());

    // The same icon is filled again, so the cycling must stop and the colour left from piece 0
    // must return to white.
    icon->ContentInit(1);
    ASSERT_TRUE(Play("wait 0.2"));
    EXPECT_EQ(plus.text(), "+7");
    EXPECT_EQ(plus.color, kWhite);

    // The test gives piece 2 no level, and the label must then be switched off altogether.
    icon->ContentInit(2);
    EXPECT_FALSE(plus.object().isActive());
}

}  // namespace
}  // namespace vask
