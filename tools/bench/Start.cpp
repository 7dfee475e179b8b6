#include "bench/Start.h"

#include <cstdlib>

#include "app/Application.h"
#include "engine/audio/MixerOutput.h"
#include "engine/render/Display.h"

namespace vask {

void DrawTitleAndExit(const std::string& saveFolder) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ApplicationConfig config = *Configure({.saveFolder = saveFolder, .language = "en"});
    config.engine.display.icon = "Title/icon";
    config.engine.audioOutput = std::make_shared<MixerOutput>();

    Application application(config);
    if (std::getenv("DISPLAY") && !Display::Get().OpenWindow()) std::_Exit(EXIT_FAILURE);
    if (!application.Start()) std::_Exit(EXIT_FAILURE);
    application.Step();
    if (!Display::Get().isVisible()) {
        Engine::Get().Draw();
        Display::Get().Present();
    }
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace vask
