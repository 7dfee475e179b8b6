/*
 * Walks a late save through the shore maps as a player would, using the people and exits that
 * stand there. SetUp raises the rank and stats in the save before the login. Visit repeats walking
 * and HearOut until a condition on the save holds, because talk on the way can interrupt a walk.
 */
#include "engine/scene/Stage.h"
#include "field/hero/Hero.h"
#include "model/save/Current.h"
#include "model/save/EventFlag.h"
#include "shell/Shell.h"
#include "support/GameTest.h"

namespace vask {
namespace {

/// The land after the story, walked from a late save.
class UnlitShoreTest : public GameTest {
protected:
    void SetUp() override {
        // The callback edits the save before the game starts on it, so the login already sees the
        // late rank and high stats.
        ASSERT_TRUE(RestartWithSave([](SaveData& save) {
            HeroSaveData& hero = save.saveSlots[0].heroSaveData;
            hero.storyRank = 7;
            std::ranges::fill(hero.statusPointList, 2'000'000);
        }));
        ASSERT_TRUE(LogIn());
    }

    static SceneObject& Place(std::string_view name) { return *Stage::Get().scene().Find(name); }

    /// Taps through whatever is said, and agrees to whatever is asked.
    void HearOut() {
        for (int tap = 0; tap < 20 && Play("wait 1.2") && IsFrozen(); ++tap) {
            // "Yes" is tried first and fails when no question is open, and only then is the page
            // tapped. The limit of 20 keeps an endless talk from hanging the test.
            if (!Play("tap yes")) std::ignore = Play("tap textBG");
        }
    }

    /// Walks to that object, however often talk stops the hero on the way, until `isDone`.
    void Visit(const std::string& name, const std::function<bool()>& isDone) {
        // The condition is tested before each attempt, so a goal already met costs no walk. A
        // failed walk is ignored, since only the condition decides.
        for (int attempt = 0; attempt < 5 && !isDone(); ++attempt) {
            HearOut();
            std::ignore = Play("walk " + name);
            HearOut();
        }
        ASSERT_TRUE(isDone()) << name;
    }
};

TEST_F(UnlitShoreTest, PayingForTheOilLightsTheLighthouseAndEarnsThePresent) {
    CurrentSozai(Material::GoldCap).haveAmount = 1'000;
    CurrentSlot().AddGold(10'000'000'000);
    ASSERT_TRUE(Play("goto Map08_2\nwait 1"));
    EXPECT_FALSE(Place("litLighthouse").isActive());
    Hero::Instance->WarpTo(Place("byTheLighthouse").position());
    Visit("oilSeller", [] { return CurrentFlag(EventFlag::StoryChain) > kGoldGateReached; });

    ASSERT_TRUE(Play("goto Map08_1\nwait 1"));
    Visit("lampSister", [] { return CurrentFlag(EventFlag::StoryChain) == kErrandRewarded; });
    EXPECT_EQ(count(Material::FreeStatReset), 1);
    // The map is entered again, and the lighthouse must come up lit from the saved story chain.
    ASSERT_TRUE(Play("goto Map08_2\nwait 1"));
    EXPECT_TRUE(Place("litLighthouse").isActive());
}

TEST_F(UnlitShoreTest, APilgrimWithoutBootsIsSetDownBesideTheGate) {
    CurrentSlot().AddArenaCoin(10);
    ASSERT_TRUE(Play("goto Map08_2\nwait 1"));
    HearOut();
    Hero::Instance->WarpTo(Place("fromPilgrimage").position());
    ASSERT_TRUE(Play("walk toPilgrimage\nwait 1\ntap yes\nuntil Map08_3\nwait 1"));
    // The result is ignored, because the hero may be stopped before he reaches the gift.
    std::ignore = Play("walk firstGift");
    ASSERT_TRUE(Play("wait 1.4\ntap textBG\nuntil Map08_2\nwait 0.1"));
    // Compared exactly: he is set down on the entry's own position and hasn't moved since.
    EXPECT_EQ(Hero::Instance->object().position(), Place("fromPilgrimage").position());
}

}  // namespace
}  // namespace vask
