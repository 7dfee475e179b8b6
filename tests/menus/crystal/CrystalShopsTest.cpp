/*
 * Buys from the crystal shops and checks what is sold, what is refused and what is left after a
 * restart. The fixture starts with 100 crystals and the shop menu open. A test enters one shop
 * from there, buys, tries purchases that must be refused and leaves through a restart, so that the
 * final amounts come from the stored save. The last test compares the rows on offer with the price
 * tables.
 */
#include <set>

#include "menus/crystal/BuffShopPanel.h"
#include "menus/crystal/KakinSozaiPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class CrystalShopsTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            save._freeCrystal = 100;
            save.skinBoughtList[0] = true;
        }));
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2\n tap crystalShops"));
    }

    // Needs the shop open and a button that takes the tap, since the refusal comes as a notice.
    // The closing "back" removes that notice so that the next tap reaches the shop.
    void ExpectRefusal(const std::string& button, const std::string& notice) {
        const int before = crystals();
        ASSERT_TRUE(Play("tap " + button));
        EXPECT_THAT(ObserveGame().texts, testing::Contains(notice));
        EXPECT_EQ(crystals(), before);
        ASSERT_TRUE(Play("back"));
    }

    void LeaveAndRestart() {
        // One "back" leaves the shop and one the menu, so exactly one shop may be open here.
        ASSERT_TRUE(Play("back\n back\n wait 2"));
        EXPECT_FALSE(IsFrozen());
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(LogIn());
    }

    static int& crystals() { return SaveData::Instance()._freeCrystal; }
    static UseItemSaveData& item(int number) { return CurrentSlot().useItemDataList[number]; }
    static std::string Text(std::string_view key) { return LocalizationManager::GetCommon(key); }
};

TEST_F(CrystalShopsTest, ItemsSellWithinTheDailyTheLifetimeAndTheHoldingLimit) {
    // Both items are one short of a limit: 29 of 30 bought over the lifetime, and 99 of 100 held.
    // One purchase of each reaches it.
    item(16).buyAmount = 29;
    item(14).haveAmount = 99;
    ASSERT_TRUE(Play("tap toItems\n tap item16/buy\n tap item14/buy"));
    EXPECT_FALSE(Play("tap item16/buy"));
    // The two purchases have also used 2 of the day's 50.
    EXPECT_EQ(CurrentSlot().kakinItemBoughtLimit, 48);
    ExpectRefusal("item14/buy", Text("持ち物上限"));
    ExpectRefusal("item23/buy", Text("クリスタル不足"));
    // The same item was just refused for lack of crystals. With the daily limit used up the notice
    // changes, so that limit is checked before the price.
    CurrentSlot().kakinItemBoughtLimit = 0;
    ExpectRefusal("item23/buy", Text("本日販売終了"));

    LeaveAndRestart();
    EXPECT_EQ(crystals(), 75);
    EXPECT_EQ(item(16).buyAmount, 30);
    EXPECT_EQ(item(14).haveAmount, 100);
}

TEST_F(CrystalShopsTest, ABundleMustFitWhole) {
    item(1).haveAmount = 90;
    item(0).haveAmount = 91;
    // The bundle lifts item 1 from 90 to exactly 100, which still fits, and costs 5 crystals.
    ASSERT_TRUE(Play("tap toBundles\n tap bundle1/buy"));
    ExpectRefusal("bundle0/buy", "That would be more than you can hold.");
    // Checks the 95 crystals left and lowers them to 6 in one step, too few for the next bundle.
    EXPECT_EQ(std::exchange(crystals(), 6), 95);
    ExpectRefusal("bundle2/buy", "You do not have enough crystals.");

    LeaveAndRestart();
    EXPECT_EQ(item(1).haveAmount, 100);
    // Items that come in a bundle do not count towards the lifetime limit of the single item.
    EXPECT_EQ(item(1).buyAmount, 0);
}

TEST_F(CrystalShopsTest, MaterialsSellInLotsAndKeyItemsOnceAfterAQuestion) {
    // The key items open only after a question. Answering no must leave their shop closed.
    ASSERT_TRUE(Play("tap toMaterials\n tap material60/buy\n back\n tap toKeyItems\n wait 1\n tap no"));
    EXPECT_FALSE(Hub().kakinSozaiPanel2->isOpen());
    ASSERT_TRUE(Play("tap toKeyItems\n wait 1\n tap yes\n tap material260/buy"));
    EXPECT_TRUE(IsFrozen());
    // Within the same visit the row still takes a tap and answers with a notice. After the shop is
    // opened again its button is off.
    ExpectRefusal("material260/buy", Text("持ち物上限"));
    ExpectRefusal("material270/buy", Text("クリスタル不足"));
    ASSERT_TRUE(Play("back\n tap toKeyItems\n wait 1\n tap yes"));
    EXPECT_FALSE(Play("tap material260/buy"));

    LeaveAndRestart();
    EXPECT_EQ(crystals(), 50);
    EXPECT_EQ(count(Material::UpgradeBooster), 10);
    EXPECT_EQ(count(Material::ShortBossWait), 1);
}

TEST_F(CrystalShopsTest, ASkinIsOwnedByTheSaveAndWornByTheSlot) {
    crystals() = 25;
    // The two skins cost 20 together, and a purchase also puts the skin on, so the second is worn
    // at once. The 5 crystals left do not pay for a third.
    ASSERT_TRUE(Play("tap toSkins\n tap skin1/buy\n tap skin2/buy"));
    EXPECT_EQ(CurrentSlot().currentSkinNum, 2);
    ExpectRefusal("skin3/buy", Text("クリスタル不足"));
    ASSERT_TRUE(Play("tap skin1/wear"));

    LeaveAndRestart();
    EXPECT_EQ(crystals(), 5);
    EXPECT_EQ(CurrentSlot().currentSkinNum, 1);
    EXPECT_TRUE(SaveData::Instance().skinBoughtList[2]);
    // The list of bought skins belongs to the whole save, while the worn one is kept per slot, so
    // the other slot still wears skin 0.
    EXPECT_EQ(SaveData::Instance().saveSlots[1].currentSkinNum, 0);
}

TEST_F(CrystalShopsTest, ListExactlyWhatHasACrystalPrice) {
    const auto priced = [](const auto& table) {
        std::set<int> numbers;
        for (const auto& record : table.All) {
            if (record.KakinValue > 0) numbers.insert(record.SaveNumber);
        }
        return numbers;
    };
    std::set<int> items, materials;
    for (const auto& row : Hub().buffShopPanel->buffContentList) items.insert(row->itemNum);
    // The materials are split over two shops, so their rows are gathered before the comparison.
    // Sets ignore order and repeats.
    for (const auto& shop : {Hub().kakinSozaiPanel, Hub().kakinSozaiPanel2}) {
        for (const auto& row : shop->kakinSozaiContentList) materials.insert(row->sozaiNum);
    }
    EXPECT_EQ(items, priced(ResourcesMaster::Get().useItemTable));
    EXPECT_EQ(materials, priced(ResourcesMaster::Get().sozaiTable));
}

}  // namespace
}  // namespace vask
