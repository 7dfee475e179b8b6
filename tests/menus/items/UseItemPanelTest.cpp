/*
 * Uses items from the item list and checks their effect, their message and the stock that remains.
 * The fixture gives two of each item and opens the list, so one use leaves one, and an item that
 * is refused keeps its count. Most tests go through Use, which taps the row, confirms where the
 * item asks for it, and returns the words of the message window. Effects that must last are read
 * again after a restart.
 */
#include "menus/items/UseItemPanel.h"

#include <fmt/format.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetLifeStateStore.h"
#include "hud/HeaderPanel.h"
#include "model/LocalizationManager.h"
#include "model/ResourcesMaster.h"
#include "model/hero/HeroProgress.h"
#include "model/item/UseItemName.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "support/GameTest.h"

namespace vask {
namespace {

using enum UseItemName;
using testing::ElementsAre;
using testing::HasSubstr;

class UseItemPanelTest : public GameTest {
protected:
    static constexpr int kStock = 2;

    // The items are added before the list is opened, so that it has a row for them.
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        for (int item = 0; item <= static_cast<int>(Item30); ++item)
            CurrentSlot().useItemDataList[item].AddAmount(kStock);
        ASSERT_TRUE(Play("wait 2\n tap items"));
    }

    /// Uses the item from the open list, and gives what the message window said to it.
    std::string Use(UseItemName item) {
        const int number = static_cast<int>(item);
        // Needs the list open and the row enabled. These are EXPECT checks because an ASSERT can
        // only return from a function that gives back nothing.
        EXPECT_TRUE(Play(fmt::format("tap useItem{}/useButton", number)));
        if (ResourcesMaster::Get().useItemTable.All[number].Kakunin == 1) {
            EXPECT_TRUE(Play("tap confirmUse"));
        }

        const TextWindowPanel& window = *Hub().textWindowPanel;
        // An item that opens no window gives an empty string, which the tests take to mean that it
        // said nothing.
        if (!window.object().isShown()) return "";
        const std::string said = (window.talkText->object().isShown() ? window.talkText : window.msgText)->text();
        // The window has to be tapped away, or it would cover the list at the next use.
        EXPECT_TRUE(Play("wait 1.5\n tap textWindowPanel/textBG"));
        return said;
    }

    static int held(UseItemName item) { return CurrentSlot().useItemDataList[static_cast<int>(item)].haveAmount; }
};

TEST_F(UseItemPanelTest, TonicsHealAndARowThatRunsOutStaysDisabledUntilTheNextOpening) {
    BattleStatus& hero = Hero::Instance->heroStatusManager->bs;
    const auto fullHp = hero.hp();
    const int fullSp = hero.sp();
    hero._hp = 1;
    hero._sp = 0;
    Use(HeelHP);
    EXPECT_EQ(hero.hp(), fullHp);
    EXPECT_EQ(hero.sp(), 0);
    Use(HeelSP);
    // This tonic restores 10 points, or fewer when the hero's full amount is below that.
    EXPECT_EQ(hero.sp(), std::min(10, fullSp));
    hero._hp = 1;
    hero._sp = 0;
    Use(HeelAll);
    EXPECT_EQ(hero.hp(), fullHp);
    EXPECT_EQ(hero.sp(), fullSp);

    // This uses the second and last one. The row stays in place with its button off, and is gone
    // once the list has been opened again.
    Use(HeelHP);
    EXPECT_FALSE(Play("tap useItem0/useButton"));
    EXPECT_TRUE(Hub().useItemPanel->contentParent->Find("useItem0"));
    ASSERT_TRUE(Play("back\n tap items"));
    EXPECT_FALSE(Hub().useItemPanel->contentParent->Find("useItem0"));
}

TEST_F(UseItemPanelTest, TheBugleRaisesAFallenPetAndTheBiscuitDoesNot) {
    HomePetButtonParent& party = *Header().homePetButtonParent;
    CurrentSlot().enemySaveDataList[0].getCount = 1;
    // Puts the captured pet into the party before it is marked dead, so that the items have a pet
    // to work on.
    party.AddGetPetCheck(0);
    PetLifeStateStore::Instance->SetDead(0, true);
    Use(HeelPet);
    // Healing passes over a dead pet. Its state is kept by species number, here 0.
    EXPECT_TRUE(PetLifeStateStore::Instance->GetOrDefault(0).isDead);
    Use(RePet);
    EXPECT_FALSE(PetLifeStateStore::Instance->GetOrDefault(0).isDead);
}

TEST_F(UseItemPanelTest, LastingEffectsAreSavedAtOnce) {
    // The counters are emptied and the shop flag is set beforehand, so that each reset has
    // something to change.
    CurrentSlot().arenaPlayLimitCount = CurrentSlot().mugenEnableCount = 0;
    CurrentSlot().isTodayArenaShopSelected = true;
    const int64_t gold = CurrentSlot().gold();
    Use(Item30);
    EXPECT_THAT(Hero::Instance->heroMoveManager->charaImage->sprite.path(), HasSubstr("100"));
    for (const UseItemName item : {Exp, Exp, Exp2, pet10, GetPet, ArenaReset, AbyssReset, Money}) Use(item);
    EXPECT_EQ(CurrentSlot().arenaPlayLimitCount, 5);
    EXPECT_FALSE(CurrentSlot().isTodayArenaShopSelected);
    EXPECT_EQ(CurrentSlot().mugenEnableCount, 3);

    // The restart follows the last use directly, with the list still open, so the uses themselves
    // must have stored their effects.
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(CurrentSlot().addExpItemLimitB, 2'000);
    EXPECT_EQ(CurrentSlot().addExpItemLimit, 1'000);
    EXPECT_TRUE(CurrentSlot().isGetPet10);
    EXPECT_TRUE(CurrentSlot().isGettingPet);
    EXPECT_EQ(CurrentSlot().gold(), gold + 999'999'999);
    EXPECT_EQ(held(Money), kStock - 1);
}

TEST_F(UseItemPanelTest, AnItemThatWouldDoNothingSaysWhyAndIsKept) {
    // The hero has nothing for these two to act on, so they explain themselves and both stay in
    // stock.
    for (const UseItemName item : {ReHero, StatusReset}) {
        EXPECT_NE(Use(item), "");
        EXPECT_EQ(held(item), kStock);
    }
    // One below the most gold: the first use still counts and fills up to the limit, and the
    // second is refused. The other two items also work once and are then refused while their
    // effect lasts.
    CurrentSlot()._gold = ResourcesMaster::GetMaxGold() - 1;
    for (const UseItemName item : {MoveUp, pet10, Money2}) {
        Use(item);
        EXPECT_NE(Use(item), "");
        EXPECT_EQ(held(item), kStock - 1);
    }
    EXPECT_EQ(CurrentSlot().gold(), ResourcesMaster::GetMaxGold());
    EXPECT_EQ(CurrentSlot().addItemMoveSpeed, 5);
    // The message names 750, which is what separates 9'250 from 10'000.
    CurrentSlot().moveItemLimit = 9'250;
    EXPECT_THAT(Use(MoveUp), HasSubstr("750"));
    // The message is closed, but the list behind it still holds the game.
    EXPECT_TRUE(IsFrozen());
}

TEST_F(UseItemPanelTest, EachSweetGivesExactlyOneLevelUpToTheCap) {
    const int cap = ResourcesMaster::GetMaxHeroLevel();
    UseItemSaveData& sweets = CurrentSlot().useItemDataList[static_cast<int>(LevelUp)];
    for (int level = 2; level < cap; ++level) {
        // Three before and two after each pass, since the effect takes one. The stock is therefore
        // back at kStock when the loop ends.
        sweets.haveAmount = kStock + 1;
        // Applies the effect directly, without taps, as the loop runs through nearly every level.
        // It ends one level below the cap.
        Hub().useItemPanel->ItemEffect(static_cast<int>(LevelUp));
        ASSERT_EQ(Hero::Instance->level, level);
    }
    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    // The level must come out the same after loading, so the sweets have to leave experience that
    // yields exactly that level.
    ASSERT_EQ(Hero::Instance->level, cap - 1);

    ASSERT_TRUE(Play("wait 2\n tap items"));
    Use(LevelUp);
    EXPECT_EQ(Hero::Instance->level, cap);
    // At the cap the sweet is refused with its own message and kept: the stock stays at the one
    // left by the use before.
    EXPECT_EQ(Use(LevelUp), LocalizationManager::GetCommon("レベルアップアイテム利用不可"));
    EXPECT_EQ(held(LevelUp), kStock - 1);
}

TEST_F(UseItemPanelTest, ASweetPaysForOneStepOfACurveThatHasJustFlattened) {
    Hero& hero = *Hero::Instance;
    CurrentHero().superTenseiCount = 5;
    hero.AddHeroExpHuge(HugeExp::FromLong(1'000'000));
    // The material makes levels cheaper, but the hero's level has not been counted again yet. The
    // total already earns more than the level shown, which the assertion below makes sure of.
    CurrentSozai(Material::LevelCurve).haveAmount = 1'000;
    const HugeExp total{CurrentHero().totalExpM, CurrentHero().totalExpE};
    const int earned = HeroProgress::FromTotal(total, LevelCurve::Current()).level;
    ASSERT_GT(earned, hero.level);

    Use(LevelUp);
    // The sweet counts the earned level under the new curve first and then adds one step. The
    // ratio near 0 shows that it paid no more than that step needs.
    EXPECT_EQ(hero.level, earned + 1);
    EXPECT_LT(hero.ExpRatio(), 0.001f);
}

TEST_F(UseItemPanelTest, BossItemsReadAndTurnTheClockAndTheLanternLeadsHome) {
    // There is no boss area at home, so the search fails, but the item is spent all the same.
    EXPECT_EQ(Use(BossSearch), LocalizationManager::GetTextString("ボス生成時間アイテム失敗"));
    EXPECT_EQ(held(BossSearch), kStock - 1);

    ASSERT_TRUE(Play("back\n goto Map01_3\n tap items"));
    BossEnemyCreater* area = FindFirst<BossEnemyCreater>();
    ASSERT_TRUE(area);
    area->bossRespawnIntervalSeconds = 2.5f * 3'600;
    // A reference into the save, so the items that turn the clock show up in it directly. An
    // earlier defeat brings the return of the boss nearer.
    int64_t& defeat = CurrentSlot().enemySaveDataList[area->GetBossNumber()].beforeDeathTime;
    const int64_t now = defeat = TimeStamper::Instance->GetNowTime();
    // The boss fell just now and returns after 2.5 hours, so the first line of the answer names 2
    // hours.
    EXPECT_THAT(Use(BossSearch), testing::ContainsRegex("^1\\. .*2(h|時間)"));
    Use(BossTime0);
    EXPECT_EQ(defeat, now - 1'800);
    // With the area hidden the other two still work: 1'800, 21'600 and 86'400 seconds are half an
    // hour, six hours and a day.
    area->object().Hide();
    Use(BossTime1);
    Use(BossTime2);
    EXPECT_EQ(defeat, now - 1'800 - 21'600 - 86'400);

    Use(Home);
    ASSERT_TRUE(Play("until Home\n wait 2"));
    EXPECT_FALSE(IsFrozen());
    EXPECT_EQ(held(Home), kStock - 1);
}

TEST_F(UseItemPanelTest, ShortcutsArePlacedSwappedClearedAndUsed) {
    // Item 0 goes to slot 2 and item 1 to slot 4. Tapping slot 2 for item 1 then swaps them, and
    // tapping it once more clears it. Slots count from 0 here.
    ASSERT_TRUE(Play("tap useItem0/shortCut\n tap slot2\n back\n tap useItem1/shortCut\n tap slot4\n tap slot2"));
    EXPECT_THAT(CurrentSlot().shortCutList, ElementsAre(-1, -1, 1, -1, 0));
    ASSERT_TRUE(Play("tap slot2\n back\n back"));
    EXPECT_THAT(CurrentSlot().shortCutList, ElementsAre(-1, -1, -1, -1, 0));

    Hero::Instance->heroStatusManager->bs._hp = 1;
    // The header counts its shortcuts from 1, so item5 is index 4, where item 0 now stands.
    ASSERT_TRUE(Play("tap shortCutPanel/item5"));
    EXPECT_GT(Hero::Instance->heroStatusManager->bs.hp(), 1);
    EXPECT_EQ(held(HeelHP), kStock - 1);
}

}  // namespace
}  // namespace vask
