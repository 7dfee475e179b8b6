/*
 * Covers the hero outside of combat: level and experience in each save slot, death and revival,
 * walking, facing and skins. Some tests call the hero directly and others steer it through
 * scripted stick input, but both read the result from the live hero or from the current save. The
 * hero exists only while a slot is in play, so it is looked up afresh after each login.
 */
#include "field/hero/Hero.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "field/hero/HeroMoveManager.h"
#include "field/hero/HeroStatusManager.h"
#include "field/hero/HeroThumbCache.h"
#include "field/hero/MagicCircle.h"
#include "model/hero/HeroProgress.h"
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "shell/SlotSession.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class HeroTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    // Must not be called at the title, where Hero::Instance is empty.
    static Hero& hero() { return *Hero::Instance; }
    static BattleStatus& stats() { return hero().heroStatusManager->bs; }

    /// How far those steps take the hero.
    float Walked(std::string_view steps) {
        const Vec2 start = hero().object().position();
        EXPECT_TRUE(Play(fmt::format("{}\nwait 0.1", steps)));
        return Distance(start, hero().object().position());
    }
};

TEST_F(HeroTest, EachSlotHasItsOwnLevelAndTheTitleHasNoHero) {
    // One hp short, so that the full hp checked below proves that the level-up healed.
    hero().heroStatusManager->AddHp(-1);
    hero().AddHeroExpHuge(HugeExp::FromLong(220));
    EXPECT_EQ(hero().level, 3);
    EXPECT_EQ(stats().hp(), stats().maxHP);

    // The other slot comes first and must still be at level 1; going back to slot 0 then shows
    // that its level 3 was kept.
    for (const auto& [slot, level] : {std::pair{1, 1}, {0, 3}}) {
        SlotSession::LeaveForTitle();
        ASSERT_TRUE(Play("until Title"));
        EXPECT_FALSE(Hero::Instance);
        ASSERT_TRUE(LogIn(slot));
        EXPECT_EQ(hero().level, level);
    }

    hero().ResetExpForTensei();
    EXPECT_EQ(hero().level, 1);
    EXPECT_EQ(hero().GetNextLevelExpHuge(), HugeExp::FromLong(100));
}

TEST_F(HeroTest, AConvertedSaveAndMoreCurveMaterialBothRebuildTheLevel) {
    ASSERT_TRUE(RestartWithSave([](SaveData&) {
        // Version 0 makes the login convert the plain number in totalExp.
        CurrentHero().expFormatVersion = 0;
        CurrentHero().totalExp = 100'000;
        CurrentHero().superTenseiCount = 5;
    }));
    ASSERT_TRUE(LogIn());
    const int steep = hero().level;
    // The pair {1, 5} is the same 100,000, written as 1 times ten to the fifth.
    EXPECT_EQ(steep, HeroProgress::FromTotal({1, 5}, {LevelCurve::Rate(5, 0), 200}).level);

    CurrentSozai(Material::LevelCurve).haveAmount = 1000;
    // One point could hardly raise the level by itself. It makes the hero work out the level
    // again, now on the gentler curve.
    hero().AddHeroExpHuge(HugeExp::FromLong(1));
    EXPECT_GT(hero().level, steep);
}

TEST_F(HeroTest, DeathTakesATenthOfTheGoldWhichOnlyARevivalOnTheSpotGivesBack) {
    CurrentSlot().AddGold(1000 - CurrentSlot().gold());
    // The revival on the spot has to come first: it gives the 100 back, so the second death again
    // takes a tenth of 1000 and leaves 900.
    for (const bool isOnTheSpot : {true, false}) {
        hero().heroStatusManager->SlipDamage(stats().maxHP);
        ASSERT_TRUE(Play("wait 2"));
        EXPECT_EQ(CurrentSlot().gold(), 900);
        EXPECT_TRUE(hero().deadImage->object().isShown());

        isOnTheSpot ? hero().HeroRevival() : hero().DeathHome();
        EXPECT_EQ(CurrentSlot().gold(), isOnTheSpot ? 1000 : 900);
        ASSERT_TRUE(Play("wait 2"));
        EXPECT_FALSE(hero().isDead);
        // Still invincible 2 seconds after the revival but no longer at 2.4, when the blinking
        // must also have left the image fully opaque.
        EXPECT_TRUE(hero().isMuteki);
        ASSERT_TRUE(Play("wait 0.4"));
        EXPECT_FALSE(hero().isMuteki);
        EXPECT_EQ(hero().heroMoveManager->charaImage->color.a, 1);
    }
}

TEST_F(HeroTest, ALevelGainedWhileFallingCountsButDoesNotHeal) {
    hero().heroStatusManager->SlipDamage(stats().maxHP);
    // Exactly the missing experience, given after the hp has reached zero. Unlike a level gained
    // alive, this one must not refill it.
    hero().AddHeroExpHuge(hero().GetNextLevelExpHuge());
    EXPECT_EQ(hero().level, 2);
    EXPECT_EQ(stats().hp(), 0);
}

TEST_F(HeroTest, TheStickWalksTheHeroButNotInItsDeadZoneWhileCastingOrUnderAMessage) {
    // GetCurrentMov is the distance covered in a second, so half of it is what a half-second push
    // should give.
    const float halfSecond = hero().heroMoveManager->GetCurrentMov() / 2;
    EXPECT_NEAR(Walked("stick 1 0 0.5"), halfSecond, 0.3f);
    EXPECT_NEAR(CurrentHero().totalMoveDistance, halfSecond, 0.3f);
    EXPECT_NEAR(Camera::Main()->centre().x, hero().object().position().x, 0.3f);
    EXPECT_LT(Walked("stick 0.19 0 0.5"), 0.01f);

    hero().magicCircle->CricleInit();
    EXPECT_LT(Walked("stick -1 0 0.5"), 0.01f);
    hero().magicCircle->CricleEnd();

    // The delay runs from here: 0.3 seconds pass in waiting, so the stick moves the hero for 0.5
    // seconds before the message opens. The rest of the 2 seconds must add nothing.
    hero().CallAfter(0.8f, [] { ShowMessage("..."); });
    EXPECT_NEAR(Walked("wait 0.3\nstick -1 0 2"), halfSecond, 0.5f);
}

TEST_F(HeroTest, ADiagonalFacesSidewaysUnlessItIsSteepDownLeftOrUpRight) {
    using Move = HeroMoveManager;
    // The four tilts are equally steep, yet up-left faces left and down-right faces right, while
    // up-right faces up and down-left faces down.
    for (const auto& [tilt, facing] : {std::pair{"-0.3 0.9", Move::kLeft},
                                       {"0.3 0.9", Move::kUp},
                                       {"0.3 -0.9", Move::kRight},
                                       {"-0.3 -0.9", Move::kDown}}) {
        ASSERT_TRUE(Play(fmt::format("stick {} 0.1\nwait 0.1", tilt)));
        // The facing constants are frame offsets into the sheet, and the frame expected here is
        // the one after the offset.
        EXPECT_EQ(hero().heroMoveManager->charaImage->sprite.frame(), facing + 1) << tilt;
    }
}

TEST_F(HeroTest, AnUnknownSkinHasNoThumbnailAndLeavesTheHeroAsItLooks) {
    EXPECT_EQ(HeroThumbCache::GetFirstSprite(100).path(), "Hero/100");
    EXPECT_FALSE(HeroThumbCache::GetFirstSprite(99));

    // A known skin goes on first, so that a fall back to the default look would be noticed as
    // well.
    hero().heroMoveManager->SetHeroImage("100");
    hero().heroMoveManager->SetHeroImage("99");
    EXPECT_EQ(hero().heroMoveManager->GetCurrentSkinImage(), Sprite::Load("Hero/100#1"));
}

}  // namespace
}  // namespace vask
