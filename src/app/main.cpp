#include <cstdlib>
#include <random>

#include "app/Application.h"
#include "engine/audio/MixerOutput.h"
#include "engine/render/Display.h"
#include "engine/system/WebBrowser.h"

namespace vask {
namespace {

/// Runs the game on this machine's window, speakers and browser.
Status Play(const GameOptions& options) {
    Result<ApplicationConfig> config = Configure(options);
    if (!config) return config.error();

    config->engine.display.title = "Vaskholm";
    config->engine.seed = std::random_device()();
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
    if (options.exitCode) return *options.exitCode;

    const vask::Status played = vask::Play(options.game);
    if (!played) vask::LogError("{}", played.error().message);
    return played ? EXIT_SUCCESS : EXIT_FAILURE;
}
