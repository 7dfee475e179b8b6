/*
 * Starts the game, drives it by script or straight into a slot, and turns each Status into an
 * assertion result that carries the error's message.
 */
#include "support/GameTest.h"

#include <sstream>

#include "model/save/FirstInit.h"
#include "model/save/SaveData.h"
#include "model/save/SaveUpgrade.h"
#include "online/BackendMaster.h"
#include "playtest/Login.h"
#include "playtest/Script.h"

namespace vask {
namespace {

testing::AssertionResult Succeeded(const Status& status) {
    return status ? testing::AssertionSuccess() : testing::AssertionFailure() << status.error().message;
}

}  // namespace

// `saves` is declared before `config`, so its folder exists by the time its path is used here.
GameTest::GameTest() : config(*Configure({.saveFolder = saves.path(), .language = "en"})) {}

GameTest::~GameTest() {
    // Ended by hand, so that errors logged during the shutdown are in the log when it is checked.
    application.reset();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
}

testing::AssertionResult GameTest::Restart() {
    if (driver) {
        // If quitting fails, the old application stays in place and nothing new is started.
        if (const Status quit = driver->Quit(); !quit) return Succeeded(quit);
    }
    application.emplace(config);
    driver.emplace(*application);
    return Succeeded(application->Start());
}

testing::AssertionResult GameTest::RestartWithSave(const std::function<void(SaveData&)>& edit) {
    // The first start is there for the save and its persistence, which the steps below use.
    if (testing::AssertionResult started = Restart(); !started) return started;
    SaveData& save = SaveData::Instance();
    save = {};
    FirstInit();
    save.slotInPlay().isLogin = true;
    save.slotInPlay().isPrologueFinished = true;
    save.slotInPlay().heroSaveData.attributeNum = 0;
    save.slotInPlay().rankMessageList = {"Map01_10"};  // The meadow's first lesson.
    UpgradeSave(save, BackendMaster::VERSION_CODE, ResourcesMaster::GetMaxHeroLevel());
    // Runs after the upgrade, so the upgrade cannot overwrite what the test sets.
    if (edit) edit(save);
    const Status written = SavePersistence::Get().SaveImmediate();
    // The second start meets the edited save on disk.
    return written ? Restart() : Succeeded(written);
}

testing::AssertionResult GameTest::LogIn(int slot) {
    return Succeeded(EnterSlot(*driver, slot));
}

testing::AssertionResult GameTest::Play(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    const Status played = RunScript(*driver, input, output);
    // Kept even when the script fails, so a test can look at what it printed up to then.
    printed = output.str();
    return Succeeded(played);
}

}  // namespace vask
