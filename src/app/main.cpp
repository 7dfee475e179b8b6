/*
 * Assembles the desktop game and runs it until the player leaves. Parsed options become an
 * ApplicationConfig, which gets this machine's services before the Application is built from it.
 * Any step that fails hands its Status back to main, which alone reports it and picks the exit
 * code.
 */
#include <cstdlib>
#include <random>

#include "app/Application.h"
#include "engine/audio/MixerOutput.h"
#include "engine/render/Display.h"
#include "engine/system/ErrorBox.h"
#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

constexpr char kTitle[] = "Vaskholm";

/// Runs the game on this machine's window, speakers and browser.
Status Play(const GameOptions& options) {
    Result<ApplicationConfig> config = Configure(options);
    if (!config) return config.error();

    // Configure has already filled the config, so these lines replace whatever it put in the same
    // fields. They must come before the Application is built from it.
    config->engine.display.title = kTitle;
    config->engine.display.icon = "Title/icon";
    config->engine.seed = std::random_device()();
    config->wallClock = SystemWallClock();
    config->engine.audioOutput = std::make_shared<MixerOutput>();
    config->engine.webBrowser = std::make_shared<DesktopBrowser>();

    Application application(*config);
    if (Status opened = Display::Get().OpenWindow(); !opened) return opened;
    if (Status started = application.Start(); !started) return started;
    application.Run();
    return {};
}

}  // namespace
}  // namespace vask

int main(int argc, char** argv) {
    const vask::Options options = vask::ParseOptions(argc, argv, "Vaskholm, a role-playing game for one finger.");
    // An exit code set by the parser ends the program here, before a window exists.
    if (options.exitCode) return *options.exitCode;

    const vask::Status played = vask::Play(options.game);
    if (played) return EXIT_SUCCESS;

    // A player who started the game from an icon never sees standard error.
    vask::LogError("{}", played.error().message);
    vask::ShowErrorBox(vask::kTitle, played.error().message);
    return EXIT_FAILURE;
}
