/*
 * Parses the command line, runs the chosen command and turns its outcome into the exit code.
 */
#include <cstdlib>

#include "playtest/Commands.h"

int main(int argc, char** argv) {
    const vask::Options options =
        vask::ParseOptions(argc, argv, "Plays the game without a window, as fast as it can.", vask::ListCommands());
    // Parsing may already have settled the outcome; then no command runs.
    if (options.exitCode) return *options.exitCode;

    const vask::Status played = vask::RunCommand(options);
    if (!played) vask::LogError("{}", played.error().message);
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
