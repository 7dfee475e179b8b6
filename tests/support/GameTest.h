#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/Application.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "support/TempFolder.h"

namespace vask {

struct SaveData;

/// A test of the whole game, on the real assets and an empty save folder, played as the playtest tool plays it.
/// It begins on the title. A logged error fails the test unless the test takes it from `log`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void SetUp() override { ASSERT_TRUE(Restart()); }

    /// Quits the game, if it runs, and starts it again with `config`.
    testing::AssertionResult Restart();

    /// Restarts on a save in which the player has consented and finished the prologue of the first slot, and which
    /// `edit` has then changed. The tables are not loaded yet while it does.
    testing::AssertionResult RestartWithSave(const std::function<void(SaveData&)>& edit = {});

    /// From the title to "Home", without the title's screens or the prologue. `Play("login 0")` goes by touch.
    testing::AssertionResult LogIn(int slot = 0);

    /// Runs the lines of a playtest script: `ASSERT_TRUE(Play("tap start\n until Home"));`
    testing::AssertionResult Play(std::string_view script);

    LogCapture log;
    TempFolder saves;
    ApplicationConfig config;
    std::optional<Application> application;
    std::optional<Driver> driver;
    std::string printed;  ///< By the last script.
};

}  // namespace vask
