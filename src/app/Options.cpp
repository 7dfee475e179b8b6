/*
 * Describes the command line to CLI11, which writes each value straight into the bound field of
 * `Options`. A field whose option is not given therefore keeps its default.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

namespace vask {
namespace {

void AddGameOptions(CLI::App& parser, GameOptions& game) {
    parser.add_option("--save-dir", game.saveFolder, "Where saves are kept (default: the user's data folder)")
        ->type_name("DIR");
    parser.add_option("--server", game.serverAddress, "The game server (default: the built-in one)")->type_name("URL");
    parser.add_option("--ca-file", game.caFile, "The authorities to trust for the server's certificate")
        ->type_name("FILE");
    parser.add_option("--lang", game.language, "The language (default: the system's)")
        ->check(CLI::IsMember({"ja", "en"}));
}

void AddCommands(CLI::App& parser, std::span<const CommandSyntax> commands, Options& options) {
    parser.add_option("--seed", options.seed, "Decides every roll of the run")->capture_default_str();
    // Exactly one command is required. Subcommands inherit `fallthrough` when they are added, so
    // it must be set before the loop. It lets `--seed 7` stand after the command's name as well as
    // before it.
    parser.require_subcommand(1)->fallthrough();
    for (const CommandSyntax& syntax : commands) {
        CLI::App& command = *parser.add_subcommand(syntax.name, syntax.help);
        // A name with dashes, such as "--rank", becomes a named option, and one without, such as
        // "FILE", a positional one. Either is required.
        if (!syntax.argument.empty()) command.add_option(syntax.argument, options.argument)->required();
        if (syntax.isFiltered) command.add_option("--only", options.only, "Leaves out names without this text");
        if (syntax.isStartable) {
            command.add_option("--from", options.from, "Starts from a prepared save in a folder of its own")
                ->check(CLI::IsMember({"new", "mid", "max"}));
        }
        // Holds references to `options` and to the caller's element, both of which outlive the
        // parse.
        command.callback([&options, &syntax] { options.command = syntax.name; });
    }
}

}  // namespace

Options ParseOptions(int argc, const char* const* argv, const std::string& description,
                     std::span<const CommandSyntax> commands) {
    Options options;
    CLI::App parser(description);
    AddGameOptions(parser, options.game);
    if (!commands.empty()) AddCommands(parser, commands, options);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help or the mistake and returns 0 only for the former. Other codes are
        // folded into `EXIT_FAILURE`.
        options.exitCode = parser.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    return options;
}

}  // namespace vask
