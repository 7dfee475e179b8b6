/*
 * Checks the objects that carry the story on a map: rank messages, gates, flag switches, offering
 * pads, talking things, a boss and a countdown. Most tests put a template on empty ground far from
 * the map's own objects and walk or warp the hero onto it, then compare the texts on screen and
 * the slot's event flags. SetUp must have moved him to kGround before a template is put there,
 * since WalkUp pushes north from that point towards it.
 */
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Stage.h"
#include "field/enemy/BossEnemyCreater.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "online/TimeStamper.h"
#include "shell/Shell.h"
#include "shell/dialogs/TextWindowPanel.h"
#include "support/GameTest.h"
#include "world/map/MapMaster.h"
#include "world/story/CollisonObject.h"
#include "world/story/EnemyTalk.h"
#include "world/story/EventFlagContent.h"
#include "world/story/GuildBoard.h"
#include "world/story/RankMessage.h"
#include "world/story/TomodachiCheckerParent.h"

namespace vask {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Fills both page lists with the same words, so that they are found whichever of the two the game
// shows.
TalkSet Words(int rank, const std::string& page) {
    return {rank, {page}, {page}};
}

/// Places the story's templates on empty ground, far outside the map.
class StoryTest : public GameTest {
protected:
    static constexpr Vec2 kGround{500, 500};

    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("goto Map01_1\nwait 2"));
        CloseMessage();
        Hero::Instance->WarpTo(kGround);
    }

    /// A little above the hero.
    static Ref<SceneObject> Put(const std::string& name) {
        return InstantiateObject({"templates/world/" + name}, Stage::Get().scene(), kGround + Vec2{0, 2});
    }

    // Adds the collider by hand, as a trigger, so that the hero walks into the area instead of
    // being stopped at its edge.
    static Ref<SceneObject> PutArea(const std::string& name) {
        const Ref<SceneObject> area = Put(name);
        area->Add<Collider>().isTrigger = true;
        return area;
    }

    void StepTo(Vec2 place) {
        Hero::Instance->WarpTo(place);
        EXPECT_TRUE(Play("wait 0.4"));
    }

    // Warping back and waiting first takes the hero off whatever he touched, so each call is a new
    // approach.
    void WalkUp() {
        StepTo(kGround);
        EXPECT_TRUE(Play("stick 0 1 0.6"));
    }

    /// The window shows these words, and a tap moves on.
    void Read(const std::string& words) {
        EXPECT_TRUE(Play("wait 0.8"));
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(words)));
        EXPECT_TRUE(Play("tap textBG"));
    }
};

TEST_F(StoryTest, ARankMessageWaitsItsTurnAndComesOnceForEachRank) {
    RankMessage* news = Stage::Get().scene().Find("meadowNews")->Get<RankMessage>();
    news->rankMessageList = {Words(3, "Hark"), Words(4, "Later"), Words(3, "Again")};
    CurrentHero().storyRank = 3;
    // Put up before the signal, so the rank messages have to wait until this one is read.
    ShowMessage("Busy");
    MapMaster::rankMessageDue.Emit();
    Read("Busy");
    // Both sets for rank 3 are shown in list order, and the one for rank 4 between them is
    // skipped.
    Read("Hark");
    Read("Again");
    // The key is the map's name, Map01_1, followed by the rank, 3. With it stored, the second
    // signal at the same rank shows nothing.
    EXPECT_THAT(CurrentSlot().rankMessageList, Contains("Map01_13"));

    MapMaster::rankMessageDue.Emit();
    EXPECT_FALSE(IsFrozen());
    CurrentHero().storyRank = 4;
    MapMaster::rankMessageDue.Emit();
    Read("Later");
}

TEST_F(StoryTest, RankGatesOpenAtTheirRank) {
    const Ref<SceneObject> early = Put("FromRank");
    const Ref<SceneObject> barrier = Put("RankBarrier");
    WalkUp();
    Read("Bronze");
    // Below its rank the one object removes itself, while the barrier stands and says what it
    // wants.
    EXPECT_FALSE(early);
    EXPECT_TRUE(barrier);

    StepTo(kGround);
    CurrentHero().storyRank = 1;
    const Ref<SceneObject> late = Put("FromRank");
    ASSERT_TRUE(Play("wait 1.1"));
    EXPECT_TRUE(late);
    // The barrier goes without another bump once the rank fits, and the object that was refused
    // before now stays.
    EXPECT_FALSE(barrier);
}

TEST_F(StoryTest, TheStoryChainOnlyRisesAndSwitchesObjects) {
    int& chain = CurrentSlot().eventFlagList[2];
    PutArea("StoryStep");
    WalkUp();
    EXPECT_EQ(chain, 1);
    // Already past what the step would set, so walking over it again must not pull the chain back
    // to 1.
    chain = 3;
    WalkUp();
    EXPECT_EQ(chain, 3);

    // The chain stands at 3. Without isAlways the amount must match exactly, so 3 shows and 2
    // doesn't. With isAlways it is enough to have reached the amount, so 2 shows and 4 doesn't.
    for (const auto& [amount, isAlways, isShown] :
         {std::tuple{3, false, true}, {2, false, false}, {2, true, true}, {4, true, false}}) {
        SceneObject& thing = Stage::Get().scene().AddChild("thing");
        // Starts in the opposite state, so the switch has to act for the check to pass.
        thing.SetActive(!isShown);
        EventFlagContent& content = *Put("FlagSwitch")->Get<EventFlagContent>();
        content.amount = amount;
        content.isAlways = isAlways;
        // The empty entry must be skipped without keeping the one after it from being switched.
        content.appeObjectList = {nullptr, &thing};
        ASSERT_TRUE(Play("wait 0.1"));
        EXPECT_EQ(thing.isActive(), isShown) << amount << isAlways;
    }

    ASSERT_TRUE(Restart());
    ASSERT_TRUE(LogIn());
    // Read through the slot again and not through `chain`, which refers to the save as it was
    // before the restart.
    EXPECT_GE(CurrentSlot().eventFlagList[2], 1);
}

TEST_F(StoryTest, EightOfferingsMustLieThereTogether) {
    SceneObject& friendly = Stage::Get().scene().AddChild("friend");
    friendly.Hide();
    TomodachiCheckerParent& ring = *Put("OfferingRing")->Get<TomodachiCheckerParent>();
    ring.openObject = &friendly;
    // Warps onto a pad without answering, which is enough to take back an offering that lies
    // there.
    const auto stepOn = [&](size_t pad) { StepTo(ring.tomodachiCheckers[pad]->object().position()); };
    const auto offer = [&](size_t pad) {
        stepOn(pad);
        return Play("tap yes\nwait 0.4");
    };
    stepOn(7);
    EXPECT_FALSE(IsFrozen()) << "he has nothing to offer";

    CurrentSozai(Material::Offering).haveAmount = 8;
    // Seven pads use seven of the eight offerings. Stepping on pad 0 again returns one, making
    // two. Pad 7 takes one of those, so all eight have been visited but only seven are filled, and
    // the friend stays hidden.
    for (size_t pad = 0; pad < 7; ++pad) ASSERT_TRUE(offer(pad));
    stepOn(0);
    EXPECT_EQ(count(Material::Offering), 2) << "he took the first one back";
    ASSERT_TRUE(offer(7));
    EXPECT_FALSE(friendly.isActive());

    ASSERT_TRUE(offer(0));
    Read("answered the call");
    EXPECT_TRUE(friendly.isActive());
    EXPECT_EQ(CurrentSlot().eventFlagList[0], 1);

    friendly.Hide();
    // A new ring has no offerings on it. It opens at once from the event flag that the first ring
    // set.
    Put("OfferingRing")->Get<TomodachiCheckerParent>()->openObject = &friendly;
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_TRUE(friendly.isActive());
}

TEST_F(StoryTest, ThingsSpeakWhenWalkedInto) {
    CurrentHero().storyRank = 4;
    // At rank 4 the set for rank 3 is the latest one reached: 0 is older and 5 is still ahead.
    const std::vector<TalkSet> talks{Words(0, "Old news"), Words(3, "Fresh news"), Words(5, "Too soon")};
    const Ref<SceneObject> board = Put("NoticeBoard");
    board->Get<GuildBoard>()->talkSetList = talks;
    WalkUp();
    Read("Fresh news");
    // The board stays after it is read, so it is cleared away to make room for the next thing on
    // the same spot.
    Destroy(*board);

    StepTo(kGround);
    const Ref<SceneObject> curio = Put("Curio");
    curio->Get<CollisonObject>()->talkSetList = talks;
    // With this off, the thing vanishes once its words are read. The next test leaves the
    // template's value and finds it still there.
    curio->Get<CollisonObject>()->isDontDestroy = false;
    WalkUp();
    Read("Fresh news");
    EXPECT_FALSE(curio);

    StepTo(kGround);
    const Ref<SceneObject> area = PutArea("TalkArea");
    area->Get<TalkEventObject>()->enemyTalkList_en = {"Who goes there?"};
    WalkUp();
    Read("Who goes there?");
    EXPECT_FALSE(area);

    StepTo(kGround);
    Put("FallenTraveller");
    WalkUp();
    Read("dead");
}

TEST_F(StoryTest, AThingThatStaysRemarksOnceABumpUntilTheHeroStepsAway) {
    Put("Curio")->Get<CollisonObject>()->talkSetList = {Words(0, "East: the meadow")};
    WalkUp();
    Read("East: the meadow");
    // Pushing on, or brushing along it, is the same bump.
    ASSERT_TRUE(Play("stick 0 1 0.5\n stick 0.5 1 0.3\n stick -0.5 1 0.3\n wait 0.8"));
    EXPECT_FALSE(Hub().textWindowPanel->object().isShown());

    // The warp back to kGround inside WalkUp counts as stepping away, so the words come again.
    WalkUp();
    Read("East: the meadow");
}

TEST_F(StoryTest, ABossSpeaksOnArrivalUntilItHasBeenBeaten) {
    for (const int defeats : {0, 1}) {
        CurrentSlot().enemySaveDataList[0].deathCount = defeats;
        const Ref<SceneObject> boss = Put("TalkingBoss");
        const Ref<SceneObject> area = boss->Get<BossEnemyCreater>()->enemyTalk;
        area->Get<EnemyTalk>()->enemyTalkList_en = {"Begone"};
        ASSERT_TRUE(Play("wait 1"));
        EXPECT_FALSE(IsFrozen());
        // The area disappears whether or not the boss has been beaten. Only a boss with no defeats
        // freezes the hero to speak, which the next check tells apart.
        ASSERT_TRUE(driver->WaitUntil(
            "the boss", [&] { return !area; }, 10));
        EXPECT_EQ(IsFrozen(), defeats == 0);
        if (defeats == 0) Read("Begone");
        Destroy(*boss);
    }
}

TEST_F(StoryTest, TheCometsCountdownRunsFromItsLastDefeat) {
    Put("CometCountdown");
    Read("3s");
    // 5,400 seconds are an hour and a half. Taken from 24 hours that leaves 22.5, shown as whole
    // hours.
    CurrentSlot().enemySaveDataList[kDailyBoss].beforeDeathTime = TimeStamper::Instance->GetNowTime() - 5'400;
    Put("CometCountdown");
    Read("22h");
}

}  // namespace
}  // namespace vask
