/*
 * Drives the villagers through the running game: a test puts a template two units north of the
 * hero, sets its fields or the save, and pushes the stick up so that he walks into it. Words are
 * checked against the texts on screen, and effects against the current save slot. The helpers
 * share `start` and `person`, so one person stands at a time and Bump sets out from the same spot.
 * Hear leaves the text window open, so a test goes on with ReadOn or Answer before the next talk.
 */
#include "arena/lobby/ArenaLobby.h"
#include "base/math/Random.h"
#include "engine/content/Template.h"
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "field/hero/HeroStatusManager.h"
#include "field/pet/PetAuraManager.h"
#include "model/people/ArenaAdmission.h"
#include "model/people/Favours.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "support/GameTest.h"
#include "world/npc/NPC_RankCheker.h"
#include "world/npc/favours/NPC_Crystal.h"
#include "world/npc/services/NPC_OpenPanel.h"
#include "world/npc/services/NPC_Quest.h"
#include "world/npc/services/NPC_Trade.h"
#include "world/npc/story/NPC_Normal_EventFlag.h"
#include "world/npc/story/NPC_Prologue.h"
#include "world/travel/HomeMapPanel.h"

namespace vask {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Places one person at a time just north of the hero, who then walks into them.
class PeopleTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
        // Whatever the game says after the login is tapped away first, so that later checks see
        // only the person's own words.
        ReadOn();
        start = Hero::Instance->object().position();
    }

    // The template must carry a component of this Kind, since the result is dereferenced at once.
    // The reference is good until the next Put, or until the person removes itself.
    template <class Kind = NPC>
    Kind& Put(const std::string& name) {
        // The reference turns false when a person has removed itself, and then there is nothing
        // left to destroy.
        if (person) Destroy(*person);
        Hero::Instance->WarpTo(start);
        person = InstantiateObject({"templates/world/" + name}, Stage::Get().scene(), start + Vec2{0, 2});
        return *person->Get<Kind>();
    }

    void Bump() {
        Hero::Instance->WarpTo(start);
        EXPECT_TRUE(Play("wait 0.1\nstick 0 1 0.5"));
    }

    /// Bumps into them and expects these words.
    void Hear(const std::string& words) {
        Bump();
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(words)));
    }

    /// Taps through the pages, up to the end or a question.
    void ReadOn() {
        // An open question ends the loop, as it needs a button from Answer and not a tap on the
        // text. A tap that fails leaves the helper through the ASSERT, so the loop can't run on
        // forever.
        while (Hub().textWindowPanel->object().isShown() && !IsOpen("YesNoPanel")) {
            ASSERT_TRUE(Play("wait 0.8\ntap textBG"));
        }
    }

    void HearOut(const std::string& words) {
        Hear(words);
        ReadOn();
    }

    void Answer(const std::string& button) {
        ASSERT_TRUE(Play("wait 0.3\ntap " + button));
        ReadOn();
    }

    // The wait comes before the look at `person`, because the people check their conditions while
    // the game runs, not inside Put.
    bool Stays() { return Play("wait 0.1") && person; }
    static bool IsOpen(const std::string& screen) { return std::ranges::count(ObserveGame().open, screen) > 0; }
    static void SetGold(int64_t amount) { CurrentSlot()._gold = amount; }

    Vec2 start;
    // Turns false once the object is destroyed, which is how Stays notices that someone has left.
    Ref<SceneObject> person;
};

TEST_F(PeopleTest, AVillagerTurnsToTheHeroAndSaysWhatSuitsHisRank) {
    NPC& npc = Put("Npc");
    // The last set whose rank has been reached is spoken: rank 4 passes 2 and 3 but not 5, so it
    // gets "second". Rank 1 reaches none of them and falls back on the first set.
    npc.talkSetList = {{2, {}, {"first"}}, {3, {}, {"second"}}, {5, {}, {"third"}}};
    npc.defaultStateNumber = NPC::kUp;
    // Integer division drops the animation step: frames 3, 4 and 5 all give 3. The result can then
    // be compared with a direction constant whatever step the sprite is in.
    const auto facing = [&] { return person->Find("NPCImage")->Get<SpriteRenderer>()->sprite.frame() / 3 * 3; };

    for (const auto& [rank, words] : {std::pair{1, "first"}, {4, "second"}, {5, "third"}}) {
        CurrentHero().storyRank = rank;
        Hear(words);
        ASSERT_TRUE(Play("wait 0.4"));
        EXPECT_EQ(facing(), NPC::kDown);
        ReadOn();
        ASSERT_TRUE(Play("wait 0.4"));
        EXPECT_EQ(facing(), NPC::kUp);
    }
    // One talk was counted for each of the three ranks, however many pages were tapped.
    EXPECT_EQ(CurrentSlot().kiroku.npcTalkCount, 3);

    CurrentSlot().mugenMaxLevel = 1'234;
    Put("NpcEndRank");
    Hear("floor 1,234");
}

TEST_F(PeopleTest, OneBumpIsOneTalkUntilTheHeroStepsAway) {
    NPC& npc = Put("Npc");
    npc.talkSetList = {{0, {}, {"Lovely weather"}}};
    HearOut("Lovely weather");
    // Pushing on, or brushing along them, is the same bump.
    ASSERT_TRUE(Play("stick 0 1 0.5\n stick 0.5 1 0.3\n stick -0.5 1 0.3"));
    EXPECT_FALSE(Hub().textWindowPanel->object().isShown());
    EXPECT_EQ(CurrentSlot().kiroku.npcTalkCount, 1);

    // Walking south breaks the contact, so the next push counts as a second talk.
    ASSERT_TRUE(Play("stick 0 -1 0.5"));
    HearOut("Lovely weather");
    EXPECT_EQ(CurrentSlot().kiroku.npcTalkCount, 2);
}

TEST_F(PeopleTest, RanksAndFlagsDecideWhoIsThere) {
    CurrentHero().storyRank = 3;
    // At rank 3, an enableRank of 3 lets the person stay while a disableRank of 3 sends him away,
    // so the lower bound is inclusive and the upper one exclusive. A 0 sets no bound on its side.
    for (const auto& [from, until, stays] : {std::tuple{3, 0, true}, {4, 0, false}, {0, 4, true}, {0, 3, false}}) {
        NPC& npc = Put("Npc");
        npc.enableRank = from;
        npc.disableRank = until;
        EXPECT_EQ(Stays(), stays) << from << " to " << until;
    }

    // Hidden beforehand, so that the final check passes only if the checker on the group has shown
    // him.
    Put("Npc").object().Hide();
    SceneObject& group = Stage::Get().scene().AddChild("people");
    person->SetParent(group);
    group.Add<NPC_RankCheker>();
    EXPECT_TRUE(Stays() && person->isShown());

    Put<NPC_Normal_EventFlag>("NpcFlag").updateFlagNum = 4;
    HearOut("glad we met");
    EXPECT_EQ(CurrentSlot().eventFlagList[4], 1);
    // A fresh copy with the same flag number finds the flag already set by the first one and
    // leaves.
    Put<NPC_Normal_EventFlag>("NpcFlag").updateFlagNum = 4;
    EXPECT_FALSE(Stays());
}

TEST_F(PeopleTest, PresentsAreGivenOnceAndOnlyWhenEarned) {
    const int crystals = SaveData::Instance().freeCrystal();
    Put<NPC_Crystal>("NpcCrystal").crystalEventNum = 9;
    HearOut("Sparkly");
    // The words come again but the crystals don't: the total below has risen by one present of 30,
    // not by 60.
    HearOut("Sparkly");
    EXPECT_EQ(SaveData::Instance().freeCrystal(), crystals + 30);

    Put("NpcSmithPresent");
    // One short of ten thousand, so the smith only talks. The increment below reaches the mark and
    // earns the present.
    CurrentSlot().kiroku.soubiKyokaCount = 9'999;
    HearOut("masterpiece");
    ++CurrentSlot().kiroku.soubiKyokaCount;
    HearOut("Ten thousand blows");
    EXPECT_EQ(CurrentSlot().soubiDataList[40].getBoolInt, 1);
    HearOut("firewood");
    // The smith who gave the present still chats afterwards, but a new copy finds it already given
    // and goes.
    Put("NpcSmithPresent");
    EXPECT_FALSE(Stays());

    Put("NpcStargazer");
    // At rank 5 she speaks and clears the flag but gives nothing (5 - 5 = 0). At rank 6 the one
    // gift arrives (6 - 5 = 1).
    for (const int rank : {5, 6}) {
        CurrentHero().storyRank = rank;
        CurrentHero().isNextCosmo = true;
        HearOut("shard");
        EXPECT_FALSE(CurrentHero().isNextCosmo);
        EXPECT_EQ(count(Material::StargazerGift), rank - 5);
    }
    EXPECT_FALSE(Stays());
    CurrentHero().isNextCosmo = true;
    Put("NpcStargazer");
    // Stays runs first, so the flag is read after the wait, in which the newcomer has to clear it
    // as well as leave.
    EXPECT_FALSE(Stays() || CurrentHero().isNextCosmo);
}

TEST_F(PeopleTest, TheWarehouseAndTheGoldGateTakeTheirPriceOnYesAlone) {
    Put("NpcWarehouse");
    SetGold(kWarehousePrice - 1);
    HearOut("can't carry");
    SetGold(kWarehousePrice);
    // "No" comes first and must leave the purse full, so that "yes" can still pay from it. Both
    // answers have to give control back to the hero.
    for (const bool isYes : {false, true}) {
        Hear("Will you take it?");
        Answer(isYes ? "yes" : "no");
        EXPECT_EQ(CurrentSlot().gold(), isYes ? 0 : kWarehousePrice);
        EXPECT_FALSE(IsFrozen());
    }

    Put("NpcGoldGate");
    // Until the story chain reaches this gate, bumping into its keeper starts no talk.
    Bump();
    EXPECT_FALSE(IsFrozen());
    CurrentFlag(EventFlag::StoryChain) = kGoldGateReached;
    // The warehouse has emptied the purse, so this is what a hero who can't pay hears. With the
    // price in hand the next talk ends in a question, where HearOut stops.
    HearOut("Oil for the lighthouse");
    SetGold(kGoldGatePrice);
    HearOut("that purse");
    Answer("yes");
    EXPECT_EQ(CurrentSlot().gold(), 0);
    HearOut("Paid in full");

    // Carries on from the payment above in the same save slot. The present moves the chain to its
    // rewarded value, and the second talk has other words.
    Put("NpcErrandPresent");
    HearOut("enormous sum");
    EXPECT_EQ(count(Material::FreeStatReset), 1);
    EXPECT_EQ(CurrentFlag(EventFlag::StoryChain), kErrandRewarded);
    HearOut("afresh");

    Put("NpcWarehouse");
    Hear("Welcome back");
}

TEST_F(PeopleTest, TheGoldGambleDoublesOrEmptiesThePurse) {
    Put("NpcGoldGamble");
    HearOut("Bring me three");
    // Eight tosses at three coins each use up exactly 24. The talk with an empty purse must
    // therefore cost no coin, or the last toss would fall short.
    CurrentSozai(Material::DarkCoin).haveAmount = 24;
    SetGold(0);
    HearOut("Twice nothing");

    std::set<int64_t> outcomes;
    for (int toss = 0; toss < 8; ++toss) {
        SetGold(500);
        Hear("Are you in?");
        // Seeded once the question is up, just before the answer, so that each toss is repeatable.
        // Seeds 0 to 7 have to bring up both outcomes: 500 becomes either 0 or 1,000.
        GameRandom::Get().Seed(toss);
        Answer("yes");
        outcomes.insert(CurrentSlot().gold());
    }
    EXPECT_EQ(outcomes, (std::set<int64_t>{0, 1'000}));
    EXPECT_EQ(count(Material::DarkCoin), 0);
}

TEST_F(PeopleTest, ThePetGambleMovesOneRebirthAndTakesAwayTheAurasOfLostLevels) {
    Put("NpcPetGamble");
    CurrentSozai(Material::DarkCoin).haveAmount = 10;
    HearOut("at least once");
    CurrentPreset().setPetList[0] = 0;
    // A reference into the save, so the checks below see what the gamble writes there.
    EnemySaveData& pet = CurrentSlot().enemySaveDataList[0];
    pet = {.getCount = 1, .sengiCount = 30};
    HearOut("no higher");

    pet.sengiCount = 5;
    // The test writes to the pet's save entry directly, so the auras must be rebuilt before the
    // maximum HP reflects it.
    const auto rebuiltHp = [] {
        PetAuraManager::Instance->RebuildAll();
        return Hero::Instance->object().Get<HeroStatusManager>()->bs.maxHP;
    };
    pet.petExpM = 1;
    pet.petExpE = 15;
    const int64_t hpOfGrownPet = rebuiltHp();
    Hear("Will you try?");
    Answer("yes");
    // One rebirth is lost or won from 5, and either result is accepted.
    EXPECT_THAT(pet.sengiCount, testing::AnyOf(4, 6));
    // Read without another rebuild, so the gamble itself has to refresh the auras. HP must drop
    // even when a rebirth was won, because the pet's levels go in both cases.
    EXPECT_LT(Hero::Instance->object().Get<HeroStatusManager>()->bs.maxHP, hpOfGrownPet);
    HearOut("Bring me ten");
}

TEST_F(PeopleTest, ServicesOpenTheirScreensUnlessTheyHaveAReasonNotTo) {
    NPC_OpenPanel& npc = Put<NPC_OpenPanel>("NpcService");
    std::vector<OpenPanelType> requests;
    // Records the screens asked for through the signal. The list must still be empty at the check
    // below, as the services up to there either only talk or open their screen another way.
    ServiceScreens::requested.Connect(&npc, [&](OpenPanelType type) {
        EXPECT_FALSE(IsFrozen());
        requests.push_back(type);
    });

    npc.panelType = OpenPanelType::souko;
    Bump();
    npc.panelType = OpenPanelType::petCheck;
    HearOut("befriended: 0");
    npc.panelType = OpenPanelType::arena;
    CurrentSlot().arenaPlayLimitCount = 0;
    HearOut("tomorrow");
    // The daily count is still 0, yet waiting teams let the hero into the lobby all the same.
    ArenaAdmission::areTeamsWaiting = true;
    Bump();
    EXPECT_TRUE(Hub().arenaLobby->isOpen());
    Hub().arenaLobby->SelfClose();
    EXPECT_THAT(requests, testing::IsEmpty());

    npc.panelType = OpenPanelType::review;
    Hear("what you think");
    Answer("no");
    HearOut("Thank you for playing");

    npc.panelType = OpenPanelType::map;
    Bump();
    EXPECT_TRUE(IsOpen("HomeMapPanel"));
    Hub().homeMapPanel->SelfClose();

    // The map panel serves here as the panel to open after the speech. It was closed just above,
    // so finding it open proves that the prologue opened it.
    Put<NPC_Prologue>("NpcPrologue").attributeDecidePanel = Hub().homeMapPanel.get();
    HearOut("your flame");
    EXPECT_TRUE(IsOpen("HomeMapPanel") && IsFrozen());
}

TEST_F(PeopleTest, QuestsAndTradesOpenAndAKeyItemIsNotOfferedTwice) {
    Put<NPC_Quest>("NpcQuest").questSet = {0, 15, {TreasureType::Sozai, 60, 2}};
    Bump();
    EXPECT_TRUE(IsOpen("QuestPanel"));
    ASSERT_TRUE(Play("back"));

    // Refers into the trader, so the panel and the later refusal both use the offer filled in
    // here.
    TradeSet& trade = Put<NPC_Trade>("NpcTrader").tradeSet;
    trade.targetSet = {TreasureType::Sozai, MaterialNumber(Material::Revival), 1};
    trade.needSetList = {{TreasureType::Sozai, 60, 2}};
    Bump();
    EXPECT_TRUE(IsOpen("SozaiTradePanel"));
    ASSERT_TRUE(Play("back"));

    // The reward is a key item, and holding one is enough for the trader to stop offering it.
    CurrentSozai(Material::Revival).AddAmount(1);
    HearOut("nothing more");
    EXPECT_FALSE(IsFrozen());
}

}  // namespace
}  // namespace vask
