/*
 * Requests sounds and music by number and examines what reaches a recording output in place of
 * real audio. The tests cover the short guard against repeated effects, which runs on game time,
 * and the separate volumes of music and effects.
 */
#include "shell/sound/SoundManager.h"

#include "engine/scene/Clock.h"
#include "support/GameTest.h"
#include "support/RecordingOutput.h"

namespace vask {
namespace {

class SoundManagerTest : public GameTest {
protected:
    void SetUp() override {
        // Set before `Restart`, so that the restarted game is the one that uses this output.
        config.engine.audioOutput = output;
        ASSERT_TRUE(Restart());
        ASSERT_TRUE(Play("wait 0.5"));
        // Discards the effects of starting up, so that `Heard` counts the test's own requests.
        output->TakeEffects();
    }

    /// How many of the requests are heard.
    size_t Heard(void (SoundManager::*play)(int), std::initializer_list<int> numbers) {
        for (const int number : numbers) (sound().*play)(number);
        return output->TakeEffects().size();
    }

    static SoundManager& sound() { return *SoundManager::Instance; }

    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(SoundManagerTest, RepeatsAreDroppedForATenthOfAGameSecond) {
    // The first 2, the 3 and the 2 after it are heard. The immediate repeat is dropped, and -1 and
    // 99 play nothing.
    EXPECT_EQ(Heard(&SoundManager::PlaySystemSE, {2, 2, 3, 2, -1, 99}), 3u) << "only the last number is guarded";
    EXPECT_EQ(Heard(&SoundManager::PlayLongSE, {2, 2}), 1u);
    EXPECT_EQ(Heard(&SoundManager::PlayBattleSE, {0, 2, 0, 2, -1, 99}), 2u) << "each number cools by itself";

    Clock::Get().timeScale = 0.05f;
    // At a sixtieth of a second a frame, 110 frames at this scale make about 0.092 game seconds,
    // and the 20 below bring it to about 0.108. The requests dropped in between must not start the
    // wait again.
    for (int frame = 0; frame < 110; ++frame) application->Step();
    EXPECT_EQ(Heard(&SoundManager::PlaySystemSE, {2}) + Heard(&SoundManager::PlayBattleSE, {0}), 0u);
    for (int frame = 0; frame < 20; ++frame) application->Step();
    EXPECT_EQ(Heard(&SoundManager::PlaySystemSE, {2}) + Heard(&SoundManager::PlayBattleSE, {0}), 2u);

    sound().ResetBattleSECoolTime();
    EXPECT_EQ(Heard(&SoundManager::PlayBattleSE, {0}), 1u);
}

TEST_F(SoundManagerTest, MusicGoesOnAndFollowsItsOwnVolume) {
    sound().PlayBGM(2);
    const int starts = output->musicStarts;
    sound().PlayBGM(2);
    EXPECT_EQ(output->musicStarts, starts);

    for (const int step : {10, 0, 5}) {
        // The first number is for music and the second for effects, in tenths: 5 gives 0.5 and 3
        // gives 0.3.
        sound().SetVolume(step, 3);
        EXPECT_FLOAT_EQ(output->musicVolume, step / 10.0f);
    }
    sound().PlayBattleSE(0);
    EXPECT_FLOAT_EQ(output->lastEffectVolume, 0.3f);

    sound().PlayBGM(-1);
    EXPECT_EQ(output->music, "");
}

}  // namespace
}  // namespace vask
