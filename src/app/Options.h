#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace vask {

/// The game's own options. Each is empty when it was not given.
struct GameOptions {
    std::string saveFolder;
    std::string serverAddress;
    std::string caFile;
    std::string language;
};

/// A command of a developer tool, with its one required argument, such as "FILE" or "--rank"; empty for none.
struct CommandSyntax {
    std::string name;
    std::string argument;
    std::string help;
    bool isFiltered = false;   ///< It also takes `--only TEXT`.
    bool isStartable = false;  ///< It also takes `--from SAVE`, a prepared save to start from.
};

struct Options {
    /// Set when the program should end at once, the help or the mistake having been printed.
    std::optional<int> exitCode;

    GameOptions game;
    uint64_t seed = 1;
    std::string command;
    std::string argument;
    std::string only;
    std::string from;  ///< Empty for the save that the game finds.
};

/// Reads a command line. A tool that lists commands must be given one of them, and also takes `--seed`.
Options ParseOptions(int argc, const char* const* argv, const std::string& description,
                     std::span<const CommandSyntax> commands = {});

}  // namespace vask
