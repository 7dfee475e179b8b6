/*
 * Holds the table of playtest commands, from which `ListCommands` takes the syntax and
 * `RunCommand` the function to call. Commands that need a single run of the game go through
 * `InOneRun`, which starts it, plays through a `Driver` and quits. The monkey and the gallery are
 * handed the configuration instead. Whatever the command, an error in the log turns success into
 * failure.
 */
#include "playtest/Commands.h"

#include <fstream>
#include <iostream>

#include "app/Application.h"
#include "playtest/Driver.h"
#include "playtest/SaveLoop.h"
#include "playtest/Script.h"
#include "playtest/audit/Audit.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/journey/Journey.h"
#include "playtest/monkey/Monkey.h"

namespace vask {
namespace {

struct Command {
    CommandSyntax syntax;
    // A plain function pointer can carry no state, so `InOneRun` takes what it plays as a template
    // argument.
    Status (*run)(const ApplicationConfig& config, const Options& options) = nullptr;
};

Status RunScriptFile(Driver& driver, const std::string& file) {
    if (file == "-") return RunScript(driver, std::cin, std::cout);
    std::ifstream script(file);
    const Status ran = RunScript(driver, script, std::cout);
    // A script's own failure comes first. If it ran without one but the stream is not at its end,
    // reading broke off; a file that could not be opened never reaches its end either.
    return !ran || script.eof() ? ran : Fail("{}: cannot be read", file);
}

/// Makes a command of what needs one run of the game.
template <Status (*play)(Driver& driver, const std::string& argument)>
Status InOneRun(const ApplicationConfig& config, const Options& options) {
    // Declared before the driver, which refers to it and so must be destroyed first.
    Application application(config);
    if (Status started = application.Start(); !started) return started;
    Driver driver(application);
    if (!options.game.serverAddress.empty()) driver.KeepToTheWallClock();
    const Status ran = play(driver, options.argument);
    // The game is asked to quit even after a failed play. The play's error then wins, and one from
    // quitting is reported only if the play succeeded.
    const Status quit = driver.Quit();
    return ran ? quit : ran;
}

// Needs no driver, but takes one to fit `InOneRun`, so the audit runs with the game started.
Status AuditContent(Driver&, const std::string&) {
    return RunAudit();
}

Status SaveUntilKilled(Driver& driver, const std::string&) {
    return SaveOverAndOver(driver);
}

Status PlayMonkey(const ApplicationConfig& config, const Options& options) {
    return RunMonkey(config, options);
}

Status ShootGallery(const ApplicationConfig& config, const Options& options) {
    return RunGallery(config, options.argument, options.only);
}

const Command kCommands[] = {
    {{"script", "FILE", "Runs the steps in a file, or with \"-\" those on standard input"}, InOneRun<RunScriptFile>},
    {{"journey", "--rank", "Plays the story by touch from a new save up to that rank"}, InOneRun<RunJourney>},
    {{"newcomer", "--rank", "Plays the story as the journey does, but knowing only what the game's people have said"},
     InOneRun<RunNewcomer>},
    {{"audit", "", "Checks all content"}, InOneRun<AuditContent>},
    {{"monkey", "--minutes", "Makes random moves from the save it finds, or --from a prepared one, checking after each",
      false, true},
     PlayMonkey},
    {{"saves", "", "Saves over and over, printing the count in each save as it is written, until it is killed"},
     InOneRun<SaveUntilKilled>},
    {{"gallery", "DIR", "Writes a picture of every screen and map, and checks that the texts fit", true}, ShootGallery},
};

}  // namespace

std::vector<CommandSyntax> ListCommands() {
    std::vector<CommandSyntax> list;
    for (const Command& command : kCommands) list.push_back(command.syntax);
    return list;
}

Status RunCommand(const Options& options) {
    Result<ApplicationConfig> config = Configure(options.game);
    // The configuration is made before the name is looked up, so a bad one is reported ahead of an
    // unknown command.
    if (!config) return config.error();
    config->engine.seed = options.seed;

    LogCapture log;  // Also hears starting up and shutting down, which no driver sees.
    for (const Command& command : kCommands) {
        if (command.syntax.name != options.command) continue;
        if (Status played = command.run(*config, options); !played) return played;
        // The command has returned by now, and with it any `Application` that `InOneRun` made, so
        // errors logged while that was destroyed count too.
        const std::vector<std::string> errors = log.Take(LogLevel::Error);
        return errors.empty() ? Status() : Fail("the game logged an error: {}", errors.front());
    }
    return Fail("no such command: {}", options.command);
}

}  // namespace vask
