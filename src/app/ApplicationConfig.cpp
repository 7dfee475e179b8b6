#include "app/ApplicationConfig.h"

#include "base/store/AssetsFolder.h"
#include "engine/net/CurlTransport.h"
#include "engine/system/Folders.h"
#include "engine/system/SystemLanguage.h"

namespace vask {

Result<ApplicationConfig> Configure(const GameOptions& options) {
    const auto programFolder = ProgramFolder();
    if (!programFolder) return programFolder.error();

    ApplicationConfig config{.saveFolder = options.saveFolder, .serverAddress = options.serverAddress};
    config.engine.assetsFolder = FindAssetsFolder(*programFolder);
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
