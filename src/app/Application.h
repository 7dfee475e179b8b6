#pragma once

#include <optional>
#include <string>

#include "app/ApplicationConfig.h"
#include "app/Settings.h"
#include "app/Wiring.h"
#include "base/Result.h"
#include "engine/Engine.h"
#include "model/ResourcesMaster.h"
#include "model/persistence/SavePersistence.h"
#include "model/table/CsvDecryptor.h"
#include "online/ServerAddress.h"

namespace vask {

/// One run of the game, from its first scene to quitting. Destroying it leaves nothing behind, so another can follow
/// it in the same process.
class Application {
public:
    explicit Application(ApplicationConfig config);

    /// Quits, if the game has not, so that no save is left unwritten.
    ~Application() { engine_.Quit(); }

    /// Reads the settings, makes the long-lived services and shows the title. A second copy of the game on the same
    /// save folder fails here, saying why in the player's language.
    Status Start();

    /// One frame of the target length, at once: the clock of tests and tools.
    void Step() { engine_.Step(); }
    /// Frames in real time, until the game quits.
    void Run() { engine_.Run(); }
    bool isRunning() const { return !engine_.hasQuit(); }

    const Settings& settings() const { return settings_; }
    const std::string& saveFolder() const { return config_.saveFolder; }

private:
    ApplicationConfig config_;
    ResourcesMaster resources_;
    std::optional<CsvDecryptor> decryptor_;  ///< From when the settings have given its key.
    Settings settings_;
    ServerAddress serverAddress_;
    SavePersistence persistence_{config_.saveFolder};
    Engine engine_;
    Wiring wiring_;
};

}  // namespace vask
