/*
 * Plays the village's opening and the stargazer's visit from a new save, on the maps as they are.
 * Each test alternates ReadAfter, which expects a message and taps it to the end, with checks on
 * materials and the current scene.
 */
#include "model/save/Current.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class VillageTest : public GameTest {
protected:
    /// Plays steps that lead to a message, and reads all of it.
    void ReadAfter(std::string_view steps) {
        ASSERT_TRUE(Play(fmt::format("{}\nwait 2", steps)));
        ASSERT_TRUE(IsFrozen()) << "nothing was said after " << steps;
        // Stops as soon as the hero is free again, and after twelve taps at the latest.
        for (int taps = 0; taps < 12 && IsFrozen(); ++taps) ASSERT_TRUE(Play("tap textBG\nwait 1.5"));
    }
};

TEST_F(VillageTest, TheFirstOutingWaitsForTheEldersGifts) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    ASSERT_NO_FATAL_FAILURE(ReadAfter("walk toMap01_1"));
    ASSERT_EQ(ObserveGame().scene, "Home");

    // ASSERT_NO_FATAL_FAILURE is needed because an ASSERT inside the helper leaves only the
    // helper, not the test.
    for (const char* step : {"walk portalStone", "walk kinbell"}) ASSERT_NO_FATAL_FAILURE(ReadAfter(step));
    EXPECT_EQ(count(Material::Portal), 1);
    EXPECT_TRUE(Play("stick 0 -1 0.5\nwalk toMap01_1\nuntil Map01_1"));
}

TEST_F(VillageTest, TheStargazerSendsTheHeroHomeWithHerChart) {
    ASSERT_TRUE(RestartWithSave());
    ASSERT_TRUE(LogIn());
    CurrentHero().storyRank = 6;
    CurrentHero().isNextCosmo = true;
    // With isNextCosmo set, going Home leads on to Cosmo, so the script waits for that scene
    // instead.
    ASSERT_NO_FATAL_FAILURE(ReadAfter("goto Home\nuntil Cosmo"));
    ASSERT_NO_FATAL_FAILURE(ReadAfter("stick 0 1 3"));
    EXPECT_EQ(count(Material::StargazerGift), 1);
    ASSERT_TRUE(Play("walk toHome\nuntil Home\nwait 1"));
    EXPECT_EQ(ObserveGame().scene, "Home");
}

}  // namespace
}  // namespace vask
