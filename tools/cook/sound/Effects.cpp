/*
 * Turns text recipes into jobs that make mono sound effects with sox. A source is split into
 * recipes, and each is parsed into a path, a level and layers; one with a fault is reported to the
 * plan while the others are still added. sox runs only when a job is made: it writes each layer to
 * a scratch file, and the layers are then mixed, levelled and encoded.
 */
#include "cook/sound/Effects.h"

#include <fmt/ranges.h>

#include <span>

#include "base/store/Files.h"
#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "cook/Sources.h"
#include "cook/Text.h"
#include "cook/sound/Process.h"
#include "cook/sound/Samples.h"

namespace vask {
namespace {

using Words = std::vector<std::string>;

constexpr int kMono = 1;
// The level that all effects share. It is not among a job's ingredients, so a new value reaches
// files already made only when kCookRevision is raised too.
constexpr float kEffectDecibels = -16;

/// The ear sums a short sound over about a tenth of a second.
constexpr size_t kLoudnessWindow = kSampleRate / 10;

/// Ends a `synth` that was given no length.
constexpr const char* kLongestSeconds = "15";

struct EffectRecipe {
    std::string path;
    float decibels = 0;         ///< Louder or softer than the common level.
    std::vector<Words> layers;  ///< Chains of sox effects that sound together.
};

/// The words of each recipe. An indented line continues the one before; `#` starts a line of comment.
std::vector<Words> SplitRecipes(std::string_view text) {
    std::vector<Words> recipes;
    for (const std::string_view line : Split(text, '\n')) {
        const Words words = WordsOf(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        // A line that begins with its own first word has no indent and starts a recipe. An
        // indented line at the very top starts one as well, since there is none to continue.
        if (recipes.empty() || line.starts_with(words[0])) recipes.emplace_back();
        recipes.back().insert(recipes.back().end(), words.begin(), words.end());
    }
    return recipes;
}

/// Reads a word such as "-6dB".
std::optional<float> ParseDecibels(std::string_view word) {
    return word.ends_with("dB") ? ParseFloat(word.substr(0, word.size() - 2)) : std::nullopt;
}

Result<EffectRecipe> ParseRecipe(std::span<const std::string> words) {
    EffectRecipe recipe{.path = words[0], .layers = {Words()}};
    if (!IsAssetPath(recipe.path)) return Fail("not a valid path");
    // The level is optional: "hit -6dB synth 1" gives -6 and a layer from the third word on, "hit
    // synth 1" gives 0 and a layer from the second.
    const std::optional<float> level = words.size() > 1 ? ParseDecibels(words[1]) : std::nullopt;
    recipe.decibels = level.value_or(0);
    for (const std::string& word : words.subspan(level ? 2 : 1)) {
        if (word == "+") {
            recipe.layers.emplace_back();
        } else {
            recipe.layers.back().push_back(word);
        }
    }
    // Also keeps sox from taking the first word for a file to write.
    for (const Words& layer : recipe.layers) {
        // A path alone, or a "+" with nothing after it, leaves an empty layer and fails here.
        if (layer.empty() || layer[0] != "synth") return Fail("every layer must start with synth");
    }
    return recipe;
}

Result<Samples> Synthesise(const Words& chain) {
    const ScratchFolder scratch;
    const std::string raw = scratch.PathOf("layer.f32");
    Words arguments = {"sox", "-R", "-r", std::to_string(kSampleRate), "-n", "-c", std::to_string(kMono), raw};
    arguments.insert(arguments.end(), chain.begin(), chain.end());
    // Comes after the recipe's own effects, so it caps the length of all that the chain yields.
    arguments.insert(arguments.end(), {"trim", "0", kLongestSeconds});
    const Result<std::string> printed = RunProgram(std::move(arguments));
    if (!printed) return printed.error();
    for (const std::string_view line : Split(*printed, '\n')) {
        // sox only warns of clipping and still exits with 0, so the warning has to be found in
        // what it printed.
        if (line.find("clipped") != line.npos) return Fail("{} (put `vol 0.5` before that effect)", line);
    }
    return ReadRawSamples(raw);
}

class EffectJob : public Job {
public:
    EffectJob(std::string source, EffectRecipe recipe)
        : Job(fmt::format("sound/{}.wav", recipe.path), std::move(source)), recipe_(std::move(recipe)) {}

    std::string Ingredients() const override { return fmt::format("{} {}", recipe_.decibels, recipe_.layers); }

    Status Make(const std::filesystem::path& file) const override {
        Samples mix;
        for (const Words& chain : recipe_.layers) {
            const Result<Samples> layer = Synthesise(chain);
            if (!layer) return layer.error();
            MixInto(mix, *layer);
        }
        // Levelled once the layers are summed, so their balance stays. A recipe with -6dB aims at
        // -22 dB, an RMS of about 0.079 over its loudest tenth of a second.
        Status levelled = SetLoudness(mix, kLoudnessWindow, kEffectDecibels + recipe_.decibels);
        return levelled ? EncodeSamples(mix, kMono, file) : levelled;
    }

private:
    EffectRecipe recipe_;
};

void PlanEffectFile(Plan& plan, const std::string& file) {
    const Result<std::string> text = ReadFile(file);
    if (!text) return plan.Report(text.error());
    for (const Words& words : SplitRecipes(*text)) {
        const std::string source = fmt::format("{}: {}", file, words[0]);
        if (Result<EffectRecipe> recipe = ParseRecipe(words)) {
            plan.Add(std::make_unique<EffectJob>(source, *std::move(recipe)));
        } else {
            plan.Report(Fail("{}: {}", source, recipe.error().message));
        }
    }
}

}  // namespace

void PlanEffects(Plan& plan, const std::filesystem::path& folder) {
    for (const std::filesystem::path& file : SourcesBelow(folder, ".sfx")) PlanEffectFile(plan, file);
}

}  // namespace vask
