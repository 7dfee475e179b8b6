/*
 * Buys gear from the smith and the tailor and checks price, rank, stock, tabs and the loading
 * overlay. The save starts at story rank 1 with the village's greeting already marked as given, so
 * no message gets in the way of the walk to a shopkeeper. A bought piece goes straight into the
 * loadout in use, which the tests read through the hero's current equipment.
 */
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "menus/shops/SoubiShopPanel.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "shell/Shell.h"
#include "shell/dialogs/LoadingPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int kWoodenSword = 1;
constexpr int kCloverCap = 55;
constexpr int kCloverVest = 56;
constexpr int kOldSandals = 54;
constexpr int kCloverBoots = 59;

class EquipmentShopTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            save.slotInPlay().heroSaveData.storyRank = 1;
            save.slotInPlay().rankMessageList = {"Home1"};  // Or the village would greet the new rank.
        }));
        ASSERT_TRUE(LogIn());
    }

    static int64_t PriceOf(int piece) { return ResourcesMaster::Get().soubiTable.All[piece].Value; }

    // Waits before the walk for the scene to settle, and after the talk for the shop to finish
    // building its rows. Returning the result lets the calling test stop and print the step that
    // failed.
    testing::AssertionResult Visit(std::string_view keeper) {
        if (auto settled = Play("wait 2"); !settled) return settled;
        if (!TalkTo(*driver, keeper)) return testing::AssertionFailure() << "could not talk to " << keeper;
        return Play("wait 1");
    }
};

TEST_F(EquipmentShopTest, AWeaponIsSoldOnceWornAtOnceAndKept) {
    // The purse holds exactly the price of the sword, so the dearer piece 2 is refused and the
    // purchase ends at zero.
    CurrentSlot()._gold = PriceOf(kWoodenSword);
    const int64_t attackBefore = Hero::Instance->heroStatusManager->bs.stat(StatusType::ATK);
    ASSERT_TRUE(Visit("smith"));
    EXPECT_FALSE(Play("tap piece2/buyButton")) << "too dear";
    ASSERT_TRUE(Play("tap piece1/buyButton"));
    EXPECT_EQ(CurrentSlot().gold(), 0);
    EXPECT_GT(Hero::Instance->heroStatusManager->bs.stat(StatusType::ATK), attackBefore);

    // With a million in the purse, price can no longer be the reason why pieces 1 and 9 are
    // refused after the restart.
    CurrentSlot().AddGold(1'000'000);
    ASSERT_TRUE(Play("back"));
    ASSERT_TRUE(Play("tap settings\n tap toTitle\n until Title"));
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentHero().GetCurrentSoubi(0), kWoodenSword);
    // The sword went into the first loadout alone; the weapon place of the second is still 0.
    EXPECT_EQ(CurrentHero().soubiPresets[1].setSoubiList[0], 0);

    ASSERT_TRUE(Visit("smith"));
    EXPECT_FALSE(Play("tap piece1/buyButton")) << "sold out";
    EXPECT_FALSE(Play("tap piece9/buyButton")) << "of the next rank";
    EXPECT_TRUE(Play("tap piece8/buyButton"));
}

TEST_F(EquipmentShopTest, TheArmourShopOpensOnTheBodyAndThenOnTheLastTab) {
    CurrentSlot()._gold = PriceOf(kCloverVest) + PriceOf(kCloverCap);
    ASSERT_TRUE(Visit("tailor"));
    // The purse could pay for the cap, but the shop opens on the body tab, where the cap has no
    // button to tap.
    EXPECT_FALSE(Play("tap piece55/buyButton"));
    ASSERT_TRUE(Play("tap piece56/buyButton\n tap headTab\n back"));

    // Opens the shop a second time. The cap can be bought without a tap on a tab, because the head
    // tab was the last one used.
    Hub().soubiShopPanel->PanelInit();
    ASSERT_TRUE(Play("wait 0.5\n tap piece55/buyButton"));
    EXPECT_EQ(CurrentHero().GetCurrentSoubi(1), kCloverCap);
    EXPECT_EQ(CurrentHero().GetCurrentSoubi(2), kCloverVest);
}

TEST_F(EquipmentShopTest, TheLegsTabSellsOnlyWaresForSaleAndNamesTheirMoveSpeedMov) {
    ASSERT_TRUE(Visit("tailor"));
    ASSERT_TRUE(Play("tap legsTab\n wait 0.5"));
    const SceneObject& shop = Hub().soubiShopPanel->object();
    EXPECT_EQ(shop.Find("piece" + std::to_string(kOldSandals)), nullptr) << "of rank 1, but never sold";
    const SceneObject* boots = shop.Find("piece" + std::to_string(kCloverBoots));
    ASSERT_NE(boots, nullptr);
    std::vector<std::string> lines;
    for (const Label* line : boots->GetAllBelow<Label>()) lines.push_back(line->text());
    EXPECT_THAT(lines, testing::Contains("Mov +1"));
}

TEST_F(EquipmentShopTest, ClosingHalfBuiltTakesTheLoadingOverlayDown) {
    // No time passes between opening and closing, so the rows are still being built and the
    // overlay is up. Closing has to take it down and unfreeze the game itself, as the building
    // never gets to its end.
    Hub().soubiShopPanel->PanelInit();
    ASSERT_TRUE(Hub().loadingPanel->object().isShown());
    Hub().soubiShopPanel->SelfClose();
    EXPECT_FALSE(Hub().loadingPanel->object().isShown());
    EXPECT_FALSE(IsFrozen());
}

}  // namespace
}  // namespace vask
