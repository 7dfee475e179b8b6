/*
 * Checks how command-line words turn into options, by the fields they fill and by the exit code
 * that a mistake or a call for help sets. The same parser runs with a table of commands or with
 * none.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

#include <vector>

namespace vask {
namespace {

const CommandSyntax kCommands[] = {
    {"script", "FILE", ""}, {"journey", "--rank", ""}, {"monkey", "--minutes", "", false, true}};

// Puts a program name in front, since an argument list starts with one; the table stays empty
// unless a test hands one over.
Options Parse(std::vector<const char*> words, std::span<const CommandSyntax> commands = {}) {
    words.insert(words.begin(), "program");
    return ParseOptions(static_cast<int>(words.size()), words.data(), "", commands);
}

TEST(OptionsTest, AToolTakesTheGamesOptionsOnEitherSideOfItsCommand) {
    const Options options = Parse({"--save-dir", "here", "--seed", "7", "script", "-", "--lang", "ja"}, kCommands);
    EXPECT_FALSE(options.exitCode);
    EXPECT_EQ(options.game.saveFolder, "here");
    EXPECT_EQ(options.game.language, "ja");
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.command, "script");
    EXPECT_EQ(options.argument, "-");
    EXPECT_EQ(Parse({"journey", "--rank", "3"}, kCommands).argument, "3");
    EXPECT_EQ(Parse({"monkey", "--minutes", "5", "--from", "max"}, kCommands).from, "max");
}

TEST(OptionsTest, MistakesEndTheProgramWithFailureAndHelpWithSuccess) {
    EXPECT_EQ(Parse({"--lang", "fr"}).exitCode, 1);
    // Without a table the seed is refused, though the test above takes it beside a command.
    EXPECT_EQ(Parse({"--seed", "1"}).exitCode, 1);
    EXPECT_EQ(Parse({}, kCommands).exitCode, 1);
    EXPECT_EQ(Parse({"script"}, kCommands).exitCode, 1);
    // Here the option is allowed and the word is wrong; for script below, the option itself is
    // refused.
    EXPECT_EQ(Parse({"monkey", "--minutes", "5", "--from", "old"}, kCommands).exitCode, 1);
    EXPECT_EQ(Parse({"script", "-", "--from", "new"}, kCommands).exitCode, 1) << "only a command that starts saves";
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
}

}  // namespace
}  // namespace vask
