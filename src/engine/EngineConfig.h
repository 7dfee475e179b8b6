#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/render/DisplayConfig.h"

namespace vask {

class AudioOutput;
class HttpTransport;
class WebBrowser;

/// All that the engine takes from the outside world. Left as it is, it runs without window, sound or network.
struct EngineConfig {
    std::string assetsFolder;
    uint64_t seed = 1;
    std::string language = "en";
    DisplayConfig display;
    /// Of a frame, for making ready the parts of the screens that appear in it (see `Ui::Draw`), in seconds. The
    /// first frame of a scene, and a screenshot, draw everything at once all the same.
    double firstDrawAllowance = std::numeric_limits<double>::infinity();

    std::shared_ptr<AudioOutput> audioOutput;      ///< A `MixerOutput` for the sound card.
    std::shared_ptr<HttpTransport> httpTransport;  ///< A `CurlTransport` for the network.
    std::shared_ptr<WebBrowser> webBrowser;        ///< A `DesktopBrowser` for the user's own.
};

}  // namespace vask
