/*
 * Makes a prepared save by running the game itself, at most twice, in a scratch folder that is
 * emptied before each run. The first run yields a beginner's save; the second starts from that
 * text, enters slot 0, raises the live data and takes its JSON. Only `json` passes from one run to
 * the next.
 */
#include "playtest/monkey/StartingSaves.h"

#include <filesystem>

#include "app/Application.h"
#include "model/persistence/SaveFiles.h"
#include "model/persistence/SaveJson.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/Login.h"
#include "playtest/gallery/SampleSaves.h"

namespace vask {

Result<std::string> MakeStartingSave(ApplicationConfig config, std::string_view kind,
                                     const std::string& scratchFolder) {
    // Checked before InstallSave empties `scratchFolder`, so an unknown kind leaves the folder as
    // it was.
    if (kind != "new" && kind != "mid" && kind != "max") return Fail("there is no prepared save called \"{}\"", kind);
    config.saveFolder = scratchFolder;
    std::string json;
    for (const bool isRaised : {false, true}) {
        // Still empty on the first pass, so that run starts without a save; on the second it holds
        // the beginner's.
        if (Status installed = InstallSave(scratchFolder, json); !installed) return installed.error();
        Application application(config);
        if (Status started = application.Start(); !started) return started.error();
        Driver driver(application);
        if (!isRaised) {
            SaveData beginner;
            MakeBeginner(beginner);
            json = WriteSave(beginner);
            if (kind == "new") return json;
            continue;
        }
        if (Status entered = EnterSlot(driver, 0); !entered) return entered.error();
        if (kind == "mid") RaiseLiveSaveToMidGame();
        if (kind == "max") RaiseLiveSaveToCaps();
        json = SaveData::GetJson();
        if (Status quit = driver.Quit(); !quit) return quit.error();
    }
    return json;
}

Status InstallSave(const std::string& folder, const std::string& json) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder, error);
    if (error) return Fail("{}: {}", folder, error.message());
    FileStore store(folder, SystemDisk());
    return json.empty() ? Status() : SaveFiles(store).Write(json);
}

}  // namespace vask
