/*
 * Plays what comes after the story, from a save that FinishTheStory prepares: ten rebirths, a
 * timed run past four bosses, the super rebirth, and the ending. The order in the first test is
 * binding, since the altar answers only a hero with a run under three minutes, and the run is
 * restarted only after the rebirths so that they cost it no time. BeatBoss starts and ends at
 * home, which lets it be called rank after rank.
 */
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "model/ResourcesMaster.h"
#include "model/save/Current.h"
#include "playtest/journey/Journey.h"
#include "playtest/walk/Walker.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

constexpr int kHomewardLantern = 5;
constexpr std::array kRegionSevenGear{25, 85, 86, 87, 88, 89};  ///< By kind.
// Indexed by rank - 1, so BeatBoss takes ranks 1 to 4.
constexpr std::array kBossMaps{"Map01_3", "Map02_2", "Map03_2", "Map04_2"};

/// A hero who has just finished the story, with lanterns for the way home.
void FinishTheStory(SaveData& save) {
    SaveSlot& slot = save.slotInPlay();
    slot.sozaiDataList[MaterialNumber(Material::Portal)].haveAmount = 1;
    slot.useItemDataList[kHomewardLantern].haveAmount = 10;
    slot.shortCutList[0] = kHomewardLantern;
    slot.rankMessageList = {"Home7"};

    HeroSaveData& hero = slot.heroSaveData;
    hero.storyRank = 7;
    hero.isPortalEnable = true;
    // The kind counts up beside the piece: 25 goes on as kind 0 and 89 as kind 5.
    for (int kind = 0; const int piece : kRegionSevenGear) {
        slot.soubiDataList[piece].getBoolInt = 1;
        slot.soubiDataList[piece].plusAmount = 17;
        hero.SetCurrentSoubi(kind++, piece);
    }
}

/// What follows the story, played by touch but for the experience, which would take hours to earn.
class LateGameTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave(FinishTheStory));
        ASSERT_TRUE(LogIn());
        ASSERT_TRUE(Play("wait 2"));
    }

    static void GrowToTheCap() { Hero::Instance->AddHeroExpHuge(HugeExp(1, 15)); }

    /// The shortest way north brushes the elder's gifts, which would end the walk.
    Status GoRoundTheFountain() { return WalkTo(*driver, Vec2{40, 56}, 1); }

    void RebirthTenTimes() {
        ASSERT_TRUE(GoRoundTheFountain());
        // Each rebirth lifts the cap by 10: the hero is reborn at 100, 110 and so on to 190, ten
        // times, and the last growth after the loop takes him to 200.
        for (int cap = 100; cap < 200; cap += 10) {
            GrowToTheCap();
            ASSERT_EQ(Hero::Instance->level, cap);
            ASSERT_TRUE(TalkTo(*driver, "priestess"));
            ASSERT_TRUE(Play("tap tenseiButton"));
            ASSERT_TRUE(ReadToTheEnd(*driver));
            ASSERT_EQ(Hero::Instance->level, 1);
            ASSERT_TRUE(Play("stick 0 -1 0.3"));
        }
        GrowToTheCap();
    }

    /// By the portal to the boss of that rank, and home by lantern.
    void BeatBoss(int rank) {
        ASSERT_TRUE(Play(fmt::format("walk portal\n wait 0.5\n tap {0}\n until {0}", kBossMaps[rank - 1])));
        // Copied before the fight, so that the walks do not depend on the boss object still being
        // there.
        const Vec2 lair = Stage::Get().scene().Find("boss")->position();
        const auto isBeaten = [rank] { return CurrentSlot().rtaBossClearFlag[rank - 1]; };
        for (int tries = 0; tries < 60 && !isBeaten(); ++tries) {
            // The walk also ends as soon as the boss is beaten; words that break it off are read,
            // and the next try goes on.
            const Status walked = WalkTo(*driver, lair, 1, isBeaten);
            ASSERT_TRUE(walked) << kBossMaps[rank - 1] << ": " << walked.error().message;
            ASSERT_TRUE(ReadToTheEnd(*driver));
        }
        ASSERT_TRUE(isBeaten()) << kBossMaps[rank - 1];
        ASSERT_TRUE(Play("wait 1"));
        ASSERT_TRUE(ReadToTheEnd(*driver));
        ASSERT_TRUE(Play("tap shortCutPanel/item1\n until Home"));
    }
};

TEST_F(LateGameTest, TenRebirthsAndARunOfThreeMinutesOpenSuperRebirth) {
    ASSERT_NO_FATAL_FAILURE(RebirthTenTimes());
    ASSERT_EQ(Hero::Instance->level, 200);
    ASSERT_TRUE(TalkTo(*driver, "superRebirth"));
    ASSERT_FALSE(IsFrozen()) << "the altar opened without a run";

    ASSERT_TRUE(GoRoundTheFountain());
    ASSERT_TRUE(TalkTo(*driver, "timekeeper"));
    ASSERT_TRUE(Play("tap restart"));
    ASSERT_TRUE(ReadToTheEnd(*driver));
    for (int rank = 1; rank <= 4; ++rank) ASSERT_NO_FATAL_FAILURE(BeatBoss(rank));
    // Entry 3 is the time at the fourth boss, the whole run, which has to stay under 180 seconds.
    EXPECT_LT(CurrentSlot().rtaTimeList[3], 180);
    RecordProperty("seconds", static_cast<int>(CurrentSlot().rtaTimeList[3]));

    // A time counts once the timekeeper has shown it.
    ASSERT_TRUE(TalkTo(*driver, "timekeeper"));
    ASSERT_TRUE(Play("back\n wait 0.5"));
    ASSERT_TRUE(GoRoundTheFountain());
    ASSERT_TRUE(TalkTo(*driver, "superRebirth"));
    ASSERT_TRUE(Play("tap tenseiButton"));
    EXPECT_EQ(CurrentHero().superTenseiCount, 1);
    EXPECT_EQ(Hero::Instance->level, 1);
    // The cap earned by the ten rebirths is kept, though the level starts over.
    EXPECT_EQ(ResourcesMaster::GetMaxHeroLevel(), 200);
}

TEST_F(LateGameTest, TheEndingIsToldToAHeroWhoBringsTheUnlitHome) {
    EXPECT_FALSE(Stage::Get().scene().Find("homecoming"));

    constexpr int kTheUnlit = 161;
    CurrentSlot().enemySaveDataList[kTheUnlit].getCount = 1;
    CurrentHero().GetCurrentPreset().setPetList[0] = kTheUnlit;
    // Home is loaded again because the object was not there on the first load; the pet has to be
    // set before that.
    ASSERT_TRUE(Play("goto Home\n wait 2"));
    ASSERT_TRUE(GoRoundTheFountain());
    EXPECT_TRUE(TalkTo(*driver, "homecoming"));
}

}  // namespace
}  // namespace vask
