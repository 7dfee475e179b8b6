/*
 * Spoils the inputs of one chosen target for a given number of seconds, from a given seed. The
 * target's sound inputs run first, then `Fuzz` keeps mutating the latest accepted descendant of
 * each. Every input is written to a temporary folder before it runs, and the folder is removed
 * only after a normal end.
 */
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

#include "base/store/Files.h"
#include "base/text/ParseNumber.h"
#include "fuzz/FuzzRig.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"

namespace vask {
namespace {

// Larger inputs still run but are not built upon, which keeps the piled-up changes from growing a
// text without end.
constexpr size_t kLongestKeptInput = size_t{256} * 1024;
constexpr double kFreshStartChance = 0.2;

const std::map<std::string_view, FuzzTarget (*)(FuzzRig&)> kTargets{
    {"save", SaveTarget},      {"table", TableTarget},   {"accessory", AccessoryGrammarTarget},
    {"pet", PetGrammarTarget}, {"answer", AnswerTarget}, {"request", RequestTarget},
    {"load", LoadTarget}};

/// The input is on disk while it runs, so that a crash or a hang leaves it behind.
bool Run(const FuzzTarget& target, const FuzzInput& input, const std::string& folder) {
    Require(static_cast<bool>(WriteFile(folder + "/input", input.kind + '\n' + input.text)), "the input is kept");
    // Each run replaces the alarm of the one before. When it runs out, SIGALRM ends the process by
    // default, with the input still on disk.
    alarm(target.hangSeconds);
    return target.run(input);
}

/// An accepted input is spoilt further, so that changes pile up behind the parser.
void Fuzz(const FuzzTarget& target, int seconds, int seed, const std::string& folder) {
    for (const FuzzInput& input : target.seeds) Require(Run(target, input, folder), "sound inputs are accepted");

    Random random(seed);
    Mutator mutator(random);
    // Entry i always descends from seed i, so a fresh start can put the seed back by the same
    // index.
    std::vector<FuzzInput> latest = target.seeds;
    int64_t runs = 0;
    int64_t accepted = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (; std::chrono::steady_clock::now() < end; ++runs) {
        const size_t line = random.Index(latest.size());
        if (random.Chance(kFreshStartChance)) latest[line] = target.seeds[line];
        const std::string& text = latest[line].text;
        FuzzInput input{latest[line].kind,
                        target.changesOnlyValues ? mutator.MutateValues(text) : mutator.Mutate(text)};
        // A refused input is still counted as a run, but the next mutation of this entry starts
        // again from the last one kept.
        if (!Run(target, input, folder)) continue;
        ++accepted;
        if (input.text.size() <= kLongestKeptInput) latest[line] = std::move(input);
    }
    fmt::print("no fault in {} inputs, {} of them accepted; {} s of processor time\n", runs, accepted,
               std::clock() / CLOCKS_PER_SEC);
}

}  // namespace
}  // namespace vask

int main(int argc, char** argv) {
    using namespace vask;
    const std::vector<std::string_view> words(argv + 1, argv + argc);
    // The count is checked first, as the later conditions index `words`.
    if (words.size() != 3 || !kTargets.contains(words[0]) || !ParseInt(words[1]) || !ParseInt(words[2])) {
        LogError("usage: vaskholm-fuzz save|table|accessory|pet|answer|request|load SECONDS SEED");
        return EXIT_FAILURE;
    }

    const std::string folder = std::filesystem::temp_directory_path() / fmt::format("vaskholm-fuzz-{}", getpid());
    LogInfo("a fault leaves its input in {}/input", folder);
    {
        // The inner scope destroys the rig before its folder is deleted.
        FuzzRig rig(folder);
        Fuzz(kTargets.at(words[0])(rig), *ParseInt(words[1]), *ParseInt(words[2]), folder);
    }
    std::filesystem::remove_all(folder);
    return EXIT_SUCCESS;
}
