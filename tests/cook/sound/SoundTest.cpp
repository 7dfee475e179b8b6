/*
 * Cooks effects from .sfx lines and tunes from .abc files, then decodes the results with sox and
 * measures their peaks and lengths. Decode reads from the assets folder, so CookErrors has to run
 * before it. Faulty sources are checked by the messages alone.
 */
#include <algorithm>

#include "cook/CookFixture.h"
#include "cook/sound/Process.h"
#include "cook/sound/Samples.h"

namespace vask {
namespace {

using testing::HasSubstr;

class SoundTest : public CookFixture {
protected:
    /// A cooked sound, mixed down to one channel.
    Samples Decode(const std::string& file) {
        const std::string raw = assets.path() / "decoded.f32";
        EXPECT_TRUE(RunProgram({"sox", assets.path() / "sound" / file, "-c", "1", raw}));
        return *ReadRawSamples(raw);
    }

    // Finds the highest sample, not the largest magnitude. The count must be above 0 and no more
    // than the number of samples.
    static float PeakOf(const Samples& samples, size_t count) {
        return *std::max_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(count));
    }
};

TEST_F(SoundTest, EffectsAreLayeredAndEquallyLoud) {
    // The faint tone is made a hundred times quieter but comes out as loud as the first, because
    // effects are levelled. The leading -6dB acts on top of that and about halves the peak. A line
    // that starts with + adds a layer to the sound above it.
    content.Write("sound/all.sfx",
                  "# Tones.\n"
                  "Fx/loud synth 0.2 sine 440\n"
                  "Fx/faint synth 0.2 sine 440 vol 0.01\n"
                  "Fx/soft -6dB synth 0.2 sine 440\n"
                  "Fx/echo synth 0.2 sine 440\n"
                  "    + synth 0.2 sine 660 pad 0.3\n"
                  "Fx/click synth 0.001 square 2000\n");
    ASSERT_EQ(CookErrors(), "");
    const float loud = PeakOf(Decode("Fx/loud.wav"), 4410);
    EXPECT_NEAR(PeakOf(Decode("Fx/faint.wav"), 4410), loud, 0.01);
    EXPECT_NEAR(PeakOf(Decode("Fx/soft.wav"), 4410), loud / 2, 0.01);
    // The second layer has 0.3 s of silence before its 0.2 s tone, so together they last half a
    // second.
    EXPECT_EQ(Decode("Fx/echo.wav").size(), kSampleRate / 2u);
    EXPECT_LT(PeakOf(Decode("Fx/click.wav"), 40), 0.9);
}

TEST_F(SoundTest, TuneLastsItsBarsAndRingsOnOverItsStart) {
    // Two seconds that open with a rest, then one that closes with a short one.
    content.Write("sound/Music/a.abc",
                  "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 48\nz2CD|\nQ:1/4=240\nEFG3/2z/2|\n");
    ASSERT_EQ(CookErrors(), "");
    const Samples loop = Decode("Music/a.ogg");
    // Four beats at 120 a minute take 2 s and four at 240 take 1 s, which makes 3.
    EXPECT_NEAR(static_cast<double>(loop.size()) / kSampleRate, 3, 0.001);  // The tempo changes a tick late.
    // The opening rest lasts two beats, or 1 s, so sound in the first tenth of a second has to be
    // the tune's end ringing on.
    EXPECT_GT(PeakOf(loop, kSampleRate / 10), 0.01);

    const std::string first = assets.Read("sound/Music/a.ogg");
    std::filesystem::remove(assets.path() / "sound/Music/a.ogg");
    ASSERT_EQ(CookErrors(), "");
    // Making the tune again must give the same bytes, so nothing that varies between runs may get
    // into the file.
    EXPECT_TRUE(assets.Read("sound/Music/a.ogg") == first);
}

TEST_F(SoundTest, ErrorsNameFileAndSound) {
    // mute is declared twice, once silent and once audible, and both the silence and the repeated
    // name are reported.
    content.Write("sound/all.sfx",
                  "file out.wav synth 0.1 sine 440\n"
                  "typo synth 0.1 sine 440 lowpas 100\n"
                  "hot synth 0.1 sine 440 vol 4\n"
                  "mute synth 0.1 sine 440 vol 0\n"
                  "mute synth 0.1 sine 440\n");
    // The second bar has three beats where the metre asks for four, and this warning counts as an
    // error.
    content.Write("sound/short.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n");
    const std::string errors = CookErrors();
    for (const char* complaint : {"all.sfx: file: every layer", "all.sfx: typo: sox failed", "vol clipped",
                                  "mute: makes no sound", "mute.wav is already made", "short.abc: Warning"}) {
        EXPECT_THAT(errors, HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace vask
