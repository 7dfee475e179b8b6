#include "app/ApplicationConfig.h"

#include "base/store/AssetsFolder.h"
#include "engine/net/CurlTransport.h"
#include "engine/system/Folders.h"
#include "engine/system/SystemLanguage.h"

namespace vask {
namespace {

/// Of the 16.7 ms of a frame, what may go on making ready a window that has just opened. Drawing a window takes 3 to
/// 4 ms on a slow machine, and its first drawing several times that: spread out, the window comes a frame or two late,
/// which no one sees, and no frame waits for it.
constexpr double kFirstDrawAllowance = 0.002;

}  // namespace

Result<ApplicationConfig> Configure(const GameOptions& options) {
    const auto programFolder = ProgramFolder();
    if (!programFolder) return programFolder.error();

    ApplicationConfig config{.saveFolder = options.saveFolder, .serverAddress = options.serverAddress};
    config.engine.assetsFolder = FindAssetsFolder(*programFolder);
    config.engine.firstDrawAllowance = kFirstDrawAllowance;
    config.engine.language = options.language.empty() ? DetectLanguageCode() : options.language;
    config.engine.httpTransport = std::make_shared<CurlTransport>(CurlSettings{.caFile = options.caFile});
    if (config.saveFolder.empty()) {
        const auto dataFolder = UserDataFolder("vaskholm");
        if (!dataFolder) return dataFolder.error();
        config.saveFolder = *dataFolder;
    }
    return config;
}

}  // namespace vask
