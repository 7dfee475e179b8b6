/*
 * Drives the game with scripted stick input and checks that a cottage blocks the hero and that
 * equal scripts draw equal pictures. Positions are read from the running game between the scripts.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Stage.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class HomeWalkTest : public GameTest {
protected:
    static Vec2 HeroPosition() {
        const ObservedHero hero = ObserveGame().hero.value();
        return {hero.x, hero.y};
    }

    /// The middle of its front wall.
    static Vec2 NearestCottage() {
        const Vec2 hero = HeroPosition();
        std::optional<Vec2> nearest;
        for (const SpriteRenderer* prop : Stage::Get().FindAll<SpriteRenderer>()) {
            if (prop->sprite.path() != "Prop/house") continue;
            const Vec2 place = prop->object().position();
            if (!nearest || Distance(place, hero) < Distance(*nearest, hero)) nearest = place;
        }
        return nearest.value();
    }
};

TEST_F(HomeWalkTest, ADragWalksTheFigureUntilTheCottageStopsIt) {
    ASSERT_TRUE(LogIn());
    const Vec2 cottage = NearestCottage();
    // The cap of 100 steps lets a hero who never gets there fail the check below instead of
    // looping forever.
    for (int i = 0; i < 100 && HeroPosition().x > cottage.x; ++i) ASSERT_TRUE(Play("stick -1 0 0.05"));
    ASSERT_NEAR(HeroPosition().x, cottage.x, 1);

    ASSERT_TRUE(Play("stick 0 1 5"));
    const Vec2 stopped = HeroPosition();
    // With the cottage at a y of 10, he must stop between 8.5 and 9.5.
    EXPECT_NEAR(stopped.y, cottage.y - 1, 0.5f);
    // A further push must not move him, which shows that he was blocked and not merely out of
    // walking time.
    ASSERT_TRUE(Play("stick 0 1 1"));
    EXPECT_LT(Distance(HeroPosition(), stopped), 0.01f);
}

TEST_F(HomeWalkTest, TheSameScriptGivesTheSameScreenshotAfterARestart) {
    const auto shoot = [&](std::string_view steps) {
        // The ASSERT macros return without a value, so a lambda that returns one has to use
        // EXPECT.
        EXPECT_TRUE(RestartWithSave());
        EXPECT_TRUE(LogIn());
        EXPECT_TRUE(Play(fmt::format("{}\nshot {}", steps, (saves.path() / "shot.png").string())));
        return saves.Read("shot.png");
    };
    const std::string first = shoot("stick 1 0.3 0.7");
    // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both pictures.
    EXPECT_TRUE(shoot("stick 1 0.3 0.7") == first);
    // Standing still must look different, or a picture that never shows the walk would pass the
    // check above.
    EXPECT_FALSE(shoot("wait 0.7") == first);
}

}  // namespace
}  // namespace vask
