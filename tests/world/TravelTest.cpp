/*
 * Checks how the hero passes from map to map: where he arrives, which exits refuse him and why,
 * what a key door takes, the portal's list and the step limit. Exits are either the map's own,
 * reached by walking, or made by PutExit right under his feet so that the next step triggers them.
 * The active scene's name then tells whether he got through, and the named entry objects tell
 * where he was set down.
 */
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"
#include "world/exits/SceneChangeZone.h"
#include "world/exits/SceneChangeZone_ArenaCoin.h"
#include "world/exits/SceneChangeZone_Key.h"
#include "world/exits/SceneChangeZone_Map05Ex.h"
#include "world/exits/SceneChangeZone_PetAttribute.h"
#include "world/exits/SceneChangeZone_WaitRoom.h"

namespace vask {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Every test begins at Home with a new save, so a hero still at Home is one who was refused.
class TravelTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    /// An exit under the hero's feet, which he touches in the next step.
    template <class Exit>
    Exit& PutExit() {
        SceneObject& object = Stage::Get().scene().AddChild("exit");
        object.SetPosition(Hero::Instance->object().position());
        object.Add<Collider>().isTrigger = true;
        Exit& exit = object.Add<Exit>();
        // Only exits derived from DirectedExit have these fields. For the others the branch is
        // dropped at compile time, which lets one helper build both kinds.
        if constexpr (std::is_base_of_v<DirectedExit, Exit>) {
            exit.nextSceneName = "Map01_1";
            exit.startPosNumber = 1;
        }
        return exit;
    }

    // The second between placing and checking also gives a wrongly open exit time to change the
    // scene.
    void ExpectRefusal(const std::string& words) {
        ASSERT_TRUE(Play("wait 1"));
        EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr(words)));
        EXPECT_EQ(ActiveSceneName(), "Home");
        CloseMessage();
    }

    // The entry must exist on the current map, as the result of Find is dereferenced. A tenth of a
    // unit is allowed for rounding and small movement.
    static bool IsHeroAt(std::string_view entry) {
        return Distance(Hero::Instance->object().position(), Stage::Get().scene().Find(entry)->position()) < 0.1f;
    }
};

TEST_F(TravelTest, AnEntryNumberHoldsForOneArrivalAndAnUnknownOneMeansTheFirst) {
    ASSERT_TRUE(Play("goto Map01_1 1\nwait 0.7"));
    EXPECT_TRUE(IsHeroAt("fromHill"));
    // The number is used up on arrival, so it can't steer the next change of map.
    EXPECT_EQ(Hero::Instance->mapStartNumber, 0);
    EXPECT_THAT(ObserveGame().texts, Contains("Dewbell Meadow").Times(2));  // The header and the banner.

    const int arrivals = SaveData::Instance().homeBackCount;
    // Home has no entry 7, so the hero is put at its first one, the village.
    ASSERT_TRUE(Play("goto Home 7"));
    EXPECT_TRUE(IsHeroAt("village"));
    EXPECT_EQ(SaveData::Instance().homeBackCount, arrivals + 1);
}

TEST_F(TravelTest, WhereTheHeroStoodOnTheLastMapTouchesNothingOnTheNext) {
    ASSERT_TRUE(Play("goto Map01_1"));
    const Vec2 exit = Stage::Get().scene().Find("toMap01_2")->position();
    ASSERT_TRUE(Play("goto Map01_2"));
    // Stands him on the next map at the very coordinates of the first map's exit. If touches were
    // judged on his return before he is moved to the entry, that exit would send him straight
    // back.
    Hero::Instance->WarpTo(exit);
    ASSERT_TRUE(Play("goto Map01_1\nwait 0.5"));
    EXPECT_EQ(ActiveSceneName(), "Map01_1");
}

TEST_F(TravelTest, ShutExitsSayWhatTheyWant) {
    // By default needNum names a material. The next exit switches needSyurui, and the same field
    // then holds a rank.
    PutExit<SceneChangeZone>().needNum = MaterialNumber(Material::Capture);
    ExpectRefusal("Kinbell");
    SceneChangeZone& byRank = PutExit<SceneChangeZone>();
    byRank.needSyurui = SceneChangeZone::NeedSyurui::ランク;
    byRank.needNum = 1;
    ExpectRefusal("Bronze");
    PutExit<SceneChangeZone_ArenaCoin>().needAmount = 1'200;
    ExpectRefusal("toll is 1,200");
    PutExit<SceneChangeZone_Key>().needKeyNum = MaterialNumber(Material::GimmickKey);
    ExpectRefusal("locked");
    CurrentSlot().enemySaveDataList[0] = {.getCount = 1, .sengiCount = 100};
    PutExit<SceneChangeZone_Map05Ex>();
    ExpectRefusal("So far: 100");
    PutExit<SceneChangeZone_WaitRoom>();
    ExpectRefusal("Platinum");

    // The rank is now high enough, so the next reason shows: presets count from 0, and 1 is
    // therefore the second one.
    CurrentHero().storyRank = 5;
    CurrentHero().currentSoubiPresetNum = 1;
    CurrentPreset().setPetList[0] = 0;
    PutExit<SceneChangeZone_WaitRoom>();
    ExpectRefusal("first preset");

    // For this exit the test asks only that the hero stays at Home, not for any words.
    PutExit<SceneChangeZone_PetAttribute>().needAmount = 2;
    ASSERT_TRUE(Play("wait 0.5"));
    EXPECT_EQ(ActiveSceneName(), "Home");
}

TEST_F(TravelTest, KeysAreTakenOnYesAlone) {
    CurrentSozai(Material::GimmickKey).haveAmount = 3;
    const auto answer = [&](std::string_view button) {
        // Each answer gets a new door, since the hero must touch one afresh to be asked.
        SceneChangeZone_Key& door = PutExit<SceneChangeZone_Key>();
        door.needKeyNum = MaterialNumber(Material::GimmickKey);
        door.useAmount = 2;
        return Play(fmt::format("wait 0.6\ntap {}\nwait 0.2", button));
    };
    ASSERT_TRUE(answer("no"));
    EXPECT_EQ(count(Material::GimmickKey), 3);
    EXPECT_FALSE(IsFrozen());

    // "No" left all three keys, so "yes" takes two and leaves one. Entry 1, set by PutExit, is the
    // one named fromHill.
    ASSERT_TRUE(answer("yes"));
    EXPECT_EQ(count(Material::GimmickKey), 1);
    ASSERT_EQ(ActiveSceneName(), "Map01_1");
    EXPECT_TRUE(IsHeroAt("fromHill"));
    EXPECT_FALSE(IsFrozen());
}

TEST_F(TravelTest, TheStoneWakesThePortalWhichListsTheMapsOfTheHerosRank) {
    ASSERT_TRUE(Play("walk portal"));
    ExpectRefusal("old stone gate");

    CurrentSozai(Material::Portal).haveAmount = 1;
    // Steps off the portal first, so that walking back touches it anew. Two pages are tapped away
    // before the list of maps is up.
    ASSERT_TRUE(Play("stick 0 1 0.7\nwalk portal\nwait 0.6\ntap textBG\nwait 0.6\ntap textBG\nwait 0.6"));
    EXPECT_TRUE(CurrentHero().isPortalEnable);
    EXPECT_THAT(ObserveGame().texts, Not(Contains("Bramble Hollow")));
    ASSERT_TRUE(Play("tap Map01_1\nuntil Map01_1"));
    EXPECT_FALSE(IsFrozen());
    // The stone wakes the portal but is not used up.
    EXPECT_EQ(count(Material::Portal), 1);

    ASSERT_TRUE(Play("goto Home\nwalk portal"));
    ExpectRefusal("Iron");
}

TEST_F(TravelTest, TheStepLimitHoldsAcrossTheWrapOfTheDistanceCounter) {
    CurrentSozai(Material::StepLimit).haveAmount = 4;
    // Two short of a full unit. The four steps allowed run two up to the wrap and two beyond it,
    // so the limit has to be measured across the reset. moveDistanceCount then holds the one wrap.
    CurrentHero().totalMoveDistance = HeroSaveData::kDistanceUnit - 2;
    InstantiateObject({"templates/map/StepLimit"}, Stage::Get().scene());
    ASSERT_TRUE(Play("wait 0.1"));
    EXPECT_THAT(ObserveGame().texts, Contains("Steps left: 4"));

    ASSERT_TRUE(Play("stick 0 -1 2"));
    EXPECT_EQ(CurrentHero().moveDistanceCount, 1);
    EXPECT_THAT(ObserveGame().texts, Contains(HasSubstr("as far as you can go")));

    // The limit was placed in the scene left behind, so its counter goes with it.
    ASSERT_TRUE(Play("goto Map01_1"));
    EXPECT_THAT(ObserveGame().texts, Not(Contains(HasSubstr("Steps left"))));
}

}  // namespace
}  // namespace vask
