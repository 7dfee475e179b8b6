/*
 * Checks quests and trades at three depths: one played through by touch from acceptance to the
 * traded reward, several driven by opening the panels directly, and the count of trades computed
 * by TradeCount alone. Quest progress comes from the slot's death counts and is read off the
 * tracker row, while goods and prices are read from the materials held. Kill stands in for
 * fighting where only the count matters.
 */
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "field/enemy/Enemy.h"
#include "field/enemy/EnemyStatusManager.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/quest/TradeRules.h"
#include "model/save/Current.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "support/GameTest.h"
#include "world/npc/services/NPC_Quest.h"
#include "world/npc/services/NPC_Trade.h"
#include "world/quest/QuestPanel.h"
#include "world/quest/QuestTraccer.h"
#include "world/quest/QuestTraccerContet.h"
#include "world/quest/SozaiTradePanel.h"

namespace vask {
namespace {

using enum TreasureType;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kPrice = 1;
constexpr int kGoods = 60;
constexpr int kKinbell = 251;

// Gives a reference into the current slot, so a test can set the amount as well as read it.
int& Held(int material) {
    return CurrentSlot().sozaiDataList[material].haveAmount;
}

// Unless a test says otherwise, one trade costs three of kPrice.
TradeSet Offer(NeedSozaiSet reward, std::vector<NeedSozaiSet> prices = {{Sozai, kPrice, 3}}) {
    return {.charaSprite = {}, .charaName = "行商人", .targetSet = reward, .needSetList = std::move(prices)};
}

class QuestAndTradeTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    // Needs a message of a single page: one tap must free the hero.
    void DismissMessage(const std::string& words) {
        ASSERT_TRUE(Play("wait 1"));
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(words)));
        EXPECT_TRUE(IsFrozen());
        ASSERT_TRUE(Play("tap textBG\nwait 0.2"));
        EXPECT_FALSE(IsFrozen());
    }

    /// Stands someone just north of the hero.
    template <class Kind>
    static Kind& Put(const std::string& name) {
        const Vec2 place = Hero::Instance->object().position() + Vec2{0, 2};
        return *InstantiateObject({"templates/world/" + name}, Stage::Get().scene(), place)->Get<Kind>();
    }

    void FightNearestMonster() {
        const std::vector<Enemy*> all = Stage::Get().FindAll<Enemy>();
        const Vec2 hero = Hero::Instance->object().position();
        const auto distance = [hero](const Enemy* enemy) { return Distance(enemy->object().position(), hero); };
        // The minimum of an empty range is undefined, so with no monster about the round only
        // waits.
        if (!all.empty()) {
            ASSERT_TRUE(WalkTo(*driver, std::ranges::min(all, {}, distance)->object().position(), 1.5f));
        }
        ASSERT_TRUE(Play("wait 0.7"));
    }

    static void Kill(int species, int times) {
        // The count is raised before the signal, so whatever listens to it reads the new total.
        CurrentSlot().enemySaveDataList[species].deathCount += times;
        EnemyStatusManager::killed.Emit(species);
    }

    // Works only while the tracker has a quest row, as each step of the lookup is dereferenced.
    static const Label& TrackerText() {
        return *Hub().questTraccer->object().Find("questRow")->Get<QuestTraccerContet>()->progressText;
    }
};

TEST_F(QuestAndTradeTest, ByTouchesAQuestIsFoughtForAndItsRewardTradedAway) {
    ASSERT_TRUE(RestartWithSave([](SaveData& save) {
        save.saveSlots[0].heroSaveData.statusPointList = {400, 20, 400, 20, 100, 100, 0};
        save.saveSlots[0].GetQuestSaveData(0).tartgetEnemyNum = 0;  // One that lives by the entrance.
    }));
    ASSERT_TRUE(LogIn());
    const auto meetQuestGiver = [this] {
        // Asks for two kills of a species of rank 0 and pays three of kGoods, exactly the price
        // the trader asks later.
        Put<NPC_Quest>("NpcQuest").questSet = {0, 2, {Sozai, kGoods, 3}};
        return Play("wait 0.1\nstick 0 1 0.5");
    };
    ASSERT_TRUE(meetQuestGiver());
    ASSERT_TRUE(Play("tap acceptButton"));
    DismissMessage("Quest accepted");

    ASSERT_TRUE(Play("goto Map01_1\nwait 1"));
    // Ends when the tracker shows both kills, or after 60 rounds, in which case the reward button
    // below can't be tapped and the test fails.
    for (int round = 0; round < 60 && TrackerText().text() != "2/2"; ++round) FightNearestMonster();
    ASSERT_TRUE(Play("goto Home\nwait 1"));
    // The first quest giver was left behind with the old scene, so another is placed to hand out
    // the reward.
    ASSERT_TRUE(meetQuestGiver());
    ASSERT_TRUE(Play("tap rewardButton"));
    DismissMessage("Quest complete");
    EXPECT_EQ(Held(kGoods), 3);

    ASSERT_TRUE(Play("goto Home\nwait 1"));
    auto& trader = Put<NPC_Trade>("NpcTrader");
    trader.tradeSet = Offer({Acce, 8, 1}, {{Sozai, kGoods, 3}});
    trader.talkSetList = {{0, {"どうぞ"}, {"A deal?"}}};
    ASSERT_TRUE(Play("wait 0.1\nstick 0 1 0.5\nwait 1\ntap textBG\nwait 0.2\ntap tradeButton"));
    DismissMessage(ResourcesMaster::Get().accessoryTable.All[8].accessoryName());
    EXPECT_EQ(CurrentSlot().GetAccessoryData(8).level, 1);
    EXPECT_EQ(Held(kGoods), 0);
}

TEST_F(QuestAndTradeTest, AQuestCountsKillsFromItsAcceptanceOutlivesARestartAndPays) {
    const QuestSet quest{0, 10, {Sozai, kGoods, 2}};
    Hub().QuestPanel->PanelInit(quest);
    const int target = CurrentSlot().GetQuestSaveData(0).tartgetEnemyNum;
    // These 50 come before the acceptance and must not count: the tracker starts at 0/10.
    Kill(target, 50);
    ASSERT_TRUE(Play("tap acceptButton"));
    DismissMessage("Quest accepted");
    EXPECT_EQ(TrackerText().text(), "0/10");

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    Kill(target, 9);
    EXPECT_EQ(TrackerText().text(), "9/10");
    EXPECT_EQ(TrackerText().color, kWhite);
    Hub().QuestPanel->PanelInit(quest);
    // At nine of ten the reward can't be tapped yet, so the step itself is expected to fail.
    EXPECT_FALSE(Play("tap rewardButton"));
    ASSERT_TRUE(Play("back"));

    // Nine and three make twelve, but the tracker stops at the ten that were asked for.
    Kill(target, 3);
    EXPECT_EQ(TrackerText().text(), "10/10");
    EXPECT_EQ(TrackerText().color, kRed);
    Hub().QuestPanel->PanelInit(quest);
    ASSERT_TRUE(Play("tap rewardButton"));
    DismissMessage("Quest complete");
    EXPECT_EQ(Held(kGoods), 2);
    // After the payment -1 marks that no target is set, and the row leaves the screen.
    EXPECT_EQ(CurrentSlot().GetQuestSaveData(0).tartgetEnemyNum, -1);
    EXPECT_THAT(ObserveGame().texts, Not(Contains("10/10")));

    Hub().QuestPanel->PanelInit({99, 10, quest.targetSet});  // No species has this rank.
    EXPECT_FALSE(IsFrozen());
}

TEST_F(QuestAndTradeTest, OnePressTradesAsOftenAsPricesAndCapsAllow) {
    Held(kPrice) = 25;
    Held(kGoods) = 99'990;
    CurrentSlot().useItemDataList[0].haveAmount = 97;
    CurrentSlot().enemySaveDataList[3].getCount = 100;
    const NeedSozaiSet price{Sozai, kPrice, 3};
    const NeedSozaiSet empty;
    const NeedSozaiSet plenty{Sozai, 2, 1};
    // With 25 of the price material, 25 / 3 gives 8 trades. The same material in two rows costs 6
    // a time, which gives 4. Empty rows cost nothing and the fourth row is not read, so that offer
    // still gives 8, while the same unheld material within the first rows gives 0. Equipment and
    // key items are traded once, whatever the purse allows.
    const std::tuple<const char*, TradeSet, int> cases[]{
        {"the multiplier", Offer(plenty, {{Sozai, kPrice, 1}}), 10},
        {"the price", Offer(plenty), 8},
        {"one material in two rows", Offer(plenty, {price, price}), 4},
        {"empty and fourth rows", Offer(plenty, {empty, price, empty, {Sozai, 5, 1}}), 8},
        {"a missing material", Offer(plenty, {price, {Sozai, 5, 1}}), 0},
        {"a material's cap", Offer({Sozai, kGoods, 5}), 2},
        {"an item's cap", Offer({Item, 0, 1}), 3},
        {"a pet's cap", Offer({Pet, 3, 1}), 1},
        {"equipment", Offer({Soubi, 37, 1}), 1},
        {"a key item", Offer({Sozai, kKinbell, 1}), 1},
    };
    // The 10 is the multiplier, an upper limit: the first case could afford 25 trades and still
    // gets 10.
    for (const auto& [what, trade, expected] : cases) EXPECT_EQ(TradeCount(trade, 10), expected) << what;
}

TEST_F(QuestAndTradeTest, ATradePaysAndOnlySomethingNewEndsIt) {
    Held(kPrice) = 28;
    Hub().sozaiTradePanel->PanelInit(Offer({Soubi, 37, 1}));
    // The multiplier is on, yet equipment is traded just once: 28 less 3 leaves 25.
    ASSERT_TRUE(Play("tap bairituButton\ntap tradeButton"));
    DismissMessage("");
    EXPECT_EQ(Held(kPrice), 25);

    Hub().sozaiTradePanel->PanelInit(Offer({ArenaCoin, 0, 5}));
    ASSERT_TRUE(Play("tap tradeButton"));
    // Coins are nothing new, so the panel stays open. The multiplier still holds, and one press
    // makes eight trades: 24 paid, one left. That is below the price of 3, so the button goes
    // dead.
    EXPECT_TRUE(Hub().sozaiTradePanel->isOpen());
    EXPECT_FALSE(Hub().sozaiTradePanel->tradeButton->isInteractable);

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    // Eight trades of five coins make 40, and both sides of the trade have survived the restart.
    EXPECT_EQ(CurrentSlot().arenaCoin(), 40);
    EXPECT_EQ(Held(kPrice), 1);
}

}  // namespace
}  // namespace vask
