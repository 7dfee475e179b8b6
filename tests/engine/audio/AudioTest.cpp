#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/json/JsonReader.h"
#include "engine/audio/AudioChannel.h"
#include "engine/audio/MixerOutput.h"
#include "support/EngineTest.h"
#include "support/RecordingOutput.h"

namespace vask {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kAllVoices = -1;

/// A minute of sound at 4,000 one-byte samples a second: it outlasts any test.
std::string LongWave() {
    return "RIFF\xa4\xa9\3\0WAVEfmt \x10\0\0\0\1\0\1\0\xa0\x0f\0\0\xa0\x0f\0\0\1\0\x08\0"s + "data\x80\xa9\3\0"s +
           std::string(240'000, '\x80');
}

/// A second of silence at 4,000 one-byte samples a second: some 170 KiB once the mixer has made it stereo at its rate.
std::string ShortWave() {
    return "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xa0\x0f\0\0\xa0\x0f\0\0\1\0\x08\0"s + "data\xa0\x0f\0\0"s +
           std::string(4'000, '\x80');
}

class AudioTest : public EngineTest {
protected:
    AudioTest() { assets.Write("sound/effects/hum.wav", LongWave()); }

    std::shared_ptr<MixerOutput> UseMixer(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        auto mixer = std::make_shared<MixerOutput>();
        Restart({.audioOutput = mixer});
        return mixer;
    }

    static AudioClip Hum() { return AudioClip::Load("effects/hum"); }
};

TEST_F(AudioTest, ContentNamesClipsByPath) {
    std::vector<AudioClip> clips;
    ASSERT_TRUE(FromJsonText(R"(["effects/hum", ""])", clips, UnknownFields::Reject));
    EXPECT_THAT(clips, ElementsAre(Hum(), AudioClip{}));

    const Status missing = FromJsonText(R"(["effects/hun"])", clips, UnknownFields::Reject);
    ASSERT_FALSE(missing);
    EXPECT_THAT(missing.error().message, HasSubstr("effects/hun"));
}

TEST_F(AudioTest, MutingDropsEffectsButKeepsMusicAndVolume) {
    const auto output = std::make_shared<RecordingOutput>();
    Restart({.audioOutput = output});
    AudioChannel channel;
    channel.SetVolume(0.5f);
    channel.SetMuted(true);
    channel.PlayMusic(Hum());
    channel.PlayOneShot(Hum());
    EXPECT_EQ(output->musicVolume, 0);

    channel.SetMuted(false);
    channel.PlayOneShot(Hum());
    channel.PlayOneShot({});
    EXPECT_EQ(output->musicVolume, 0.5f);
    EXPECT_EQ(output->musicStarts, 1);
    EXPECT_THAT(output->effects, ElementsAre("effects/hum"));
}

TEST_F(AudioTest, TheMixerOverlapsSoundsAndKeepsChannelsApart) {
    UseMixer("dummy");
    AudioChannel music;
    AudioChannel battle;
    AudioChannel menu;
    music.PlayMusic(Hum());
    for (int i = 0; i < 100; ++i) battle.PlayOneShot(Hum());
    menu.PlayOneShot(Hum());
    EXPECT_GT(Mix_Playing(kAllVoices), 10);

    battle.Stop();
    music.SetVolume(0.5f);
    EXPECT_EQ(Mix_Playing(kAllVoices), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);

    music.Stop();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, EffectsAreLetGoPastTheBudgetButNotWhilePlaying) {
    constexpr int kEffects = 40;
    for (int index = 0; index < kEffects; ++index)
        assets.Write(fmt::format("sound/effects/{}.wav", index), ShortWave());
    const std::shared_ptr<MixerOutput> mixer = UseMixer("dummy");
    AudioChannel held;
    AudioChannel passing;
    held.PlayOneShot(Hum());  // Over the budget alone.
    const size_t humBytes = mixer->effectBytes();
    ASSERT_GT(humBytes, size_t{2} << 20);

    size_t mostHeld = 0;
    for (int round = 0; round < 2; ++round) {
        for (int index = 0; index < kEffects; ++index) {
            passing.PlayOneShot(AudioClip::Load(fmt::format("effects/{}", index)));
            mostHeld = std::max(mostHeld, mixer->effectBytes());
            passing.Stop();
        }
    }
    EXPECT_LT(mostHeld, humBytes + (size_t{1} << 20)) << "only the last effect stays beside the one playing";
    EXPECT_EQ(Mix_Playing(kAllVoices), 1);
    EXPECT_TRUE(log.Take(LogLevel::Error).empty());

    held.Stop();
    passing.PlayOneShot(AudioClip::Load("effects/0"));
    EXPECT_LE(mixer->effectBytes(), size_t{2} << 20) << "the long one, silent now, is let go";
}

TEST_F(AudioTest, AMachineWithoutSoundWarnsOnceAndPlaysOn) {
    UseMixer("none-such");
    AudioChannel channel;
    channel.PlayMusic(Hum());
    channel.PlayOneShot(Hum());
    EXPECT_THAT(log.Take(LogLevel::Warning), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace vask
