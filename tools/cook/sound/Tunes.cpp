/*
 * Plans a job for each score and makes it into a loop: abc2midi turns the score into MIDI,
 * fluidsynth plays that into raw samples, and what sounds past the end of the tune is laid over
 * its start. The length comes from the MIDI file and not from the performance, which may ring on
 * after the last note.
 */
#include "cook/sound/Tunes.h"

#include <cmath>

#include "base/store/Files.h"
#include "base/text/Strings.h"
#include "cook/Sources.h"
#include "cook/sound/MidiLength.h"
#include "cook/sound/Process.h"
#include "cook/sound/Samples.h"

namespace vask {
namespace {

// Neither the sound font nor the level is among a job's ingredients; after a change to either,
// raise kCookRevision to have the tunes made again.
constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr int kStereo = 2;
constexpr float kTuneDecibels = -21;

/// Writes the MIDI file of a score and yields its length in seconds.
Result<double> WriteMidi(const std::string& score, const std::string& midi) {
    const Result<std::string> printed = RunProgram({"abc2midi", score, "-o", midi});
    if (!printed) return printed.error();
    // abc2midi exits with 0 whatever it finds. Its warnings count too: a short bar makes the voices drift apart.
    for (const std::string_view line : Split(*printed, '\n')) {
        if (line.starts_with("Error") || line.starts_with("Warning")) return Fail("{}", line);
    }
    const Result<std::string> bytes = ReadFile(midi);
    if (!bytes) return Fail("holds no tune");
    return MidiLength(*bytes);
}

Result<Samples> Perform(const std::string& midi, const std::string& raw) {
    // An empty -f keeps the user's own settings out of the sound.
    const Result<std::string> printed =
        RunProgram({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1", "-r",
                    std::to_string(kSampleRate), "-T", "raw", "-O", "float", "-F", raw, kSoundFont, midi});
    if (!printed) return printed.error();
    return ReadRawSamples(raw);
}

class TuneJob : public Job {
public:
    TuneJob(std::string output, std::string file) : Job(std::move(output), std::move(file)) {}

    std::string Ingredients() const override { return ReadFile(source()).ValueOr(""); }

    Status Make(const std::filesystem::path& file) const override {
        const ScratchFolder scratch;
        const std::string midi = scratch.PathOf("tune.mid");
        const Result<double> seconds = WriteMidi(source(), midi);
        if (!seconds) return seconds.error();
        const Result<Samples> performance = Perform(midi, scratch.PathOf("tune.raw"));
        if (!performance) return performance.error();

        // Rounds to whole frames before doubling, so the length is even and the wrapped part keeps
        // left on left. A tune of 1.5 seconds gives 66150 frames, or 132300 samples.
        Samples loop = WrappedRound(*performance, std::lround(*seconds * kSampleRate) * kStereo);
        // The window is the whole loop, so the level is that of the tune on average, not of its
        // loudest moment.
        if (Status levelled = SetLoudness(loop, loop.size(), kTuneDecibels); !levelled) return levelled;
        return EncodeSamples(loop, kStereo, file);
    }
};

}  // namespace

void PlanTunes(Plan& plan, const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : SourcesBelow(folder, ".abc")) {
        // The score town/day.abc below the folder becomes sound/town/day.ogg.
        plan.Add(std::make_unique<TuneJob>("sound" / file.lexically_relative(folder).replace_extension(".ogg"), file));
    }
}

}  // namespace vask
