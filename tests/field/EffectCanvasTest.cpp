/*
 * Runs the battle effects in a logged-in game and checks what they leave behind: the number of
 * damage texts, the time scale and the look of a hit enemy. An effect is started through the one
 * EffectCanvas, game time passes through the driver, and the state is read in between. The time
 * scale is shared by the whole game, so an effect that slows it has to restore it even when its
 * target is gone.
 */
#include "field/effects/EffectCanvas.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Stage.h"
#include "engine/text/WorldLabel.h"
#include "field/effects/DamageTextObject.h"
#include "field/enemy/Enemy.h"
#include "support/GameTest.h"

namespace vask {
namespace {

class EffectCanvasTest : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(RestartWithSave());
        ASSERT_TRUE(LogIn());
    }

    void Wait(float seconds) { ASSERT_TRUE(driver->Wait(seconds)); }
    // Looked up anew with each call, so no test holds on to the canvas of an earlier start.
    static EffectCanvas& Effects() { return *EffectCanvas::Instance; }
};

TEST_F(EffectCanvasTest, TextsAreLimitedAndComeBackFresh) {
    // One more than the limit of 100. The count of 1 adds no "x 1" to the text.
    for (int i = 0; i < 101; ++i) Effects().ShowCriticalDamageText({}, 5, 1);
    EXPECT_EQ(Stage::Get().FindAll<DamageTextObject>().size(), 100u);
    EXPECT_EQ(FindFirst<DamageTextObject>()->proText->text(), "CRITICAL\n5");
    Wait(1.3f);
    ASSERT_FALSE(FindFirst<DamageTextObject>());

    // This text follows critical ones, so it must show neither their wording nor their colour.
    // Thousands are grouped, and a count above 1 is appended.
    Effects().ShowDamageText({}, 1'234'567, 3);
    const WorldLabel& label = *FindFirst<DamageTextObject>()->proText;
    EXPECT_EQ(label.text(), "1,234,567 x 3");
    EXPECT_EQ(label.color, kWhite);
}

TEST_F(EffectCanvasTest, ABossArrivesInAFifthOfASecondOfSlowMotion) {
    Effects().ShowBossCreate({}, {1, 1});
    Wait(0.3f);
    EXPECT_EQ(Clock::Get().timeScale, 0.05f);
    Wait(0.15f);
    EXPECT_EQ(Clock::Get().timeScale, 1);
}

TEST_F(EffectCanvasTest, TimeRecoversEvenIfTheDyingBossGoesWithItsMap) {
    const auto boss = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, Stage::Get().scene(), Vec2{100, 0});
    boss->EnemyInit(nullptr, 0, 1, false);
    Effects().BossDeathEffect(*boss, boss->object());
    Wait(0.27f);
    EXPECT_EQ(Clock::Get().timeScale, 0.25f);
    // The boss goes while time runs at a quarter. What brings the time back must therefore not
    // depend on the boss.
    Destroy(boss->object());
    Wait(0.2f);
    EXPECT_EQ(Clock::Get().timeScale, 1);
}

TEST_F(EffectCanvasTest, ABossThatFallsInMidFlashIsNotLeftRedAndSwollen) {
    const auto boss = Instantiate(Template<Enemy>{{"templates/field/Enemy"}}, Stage::Get().scene(), Vec2{100, 0});
    boss->EnemyInit(nullptr, 0, 1, false);
    Effects().DamageEffect(*boss->enemyImage);
    // Stops within the flash, while the sprite still has its changed colour and size. The death
    // effect has to put both back, not take them for the normal look.
    Wait(0.12f);
    Effects().BossDeathEffect(*boss, boss->object());
    Wait(0.15f);
    EXPECT_EQ(boss->enemyImage->color, kWhite);
    EXPECT_EQ(boss->enemyImage->object().scale.x, 1);
}

}  // namespace
}  // namespace vask
