#include "support/GameTest.h"

#include <sstream>

#include "playtest/Script.h"

namespace vask {
namespace {

testing::AssertionResult Succeeded(const Status& status) {
    return status ? testing::AssertionSuccess() : testing::AssertionFailure() << status.error().message;
}

}  // namespace

GameTest::GameTest() : config(*Configure({.saveFolder = saves.path(), .language = "en"})) {}

GameTest::~GameTest() {
    application.reset();
    EXPECT_THAT(log.Take(LogLevel::Error), testing::IsEmpty());
}

testing::AssertionResult GameTest::Restart() {
    if (driver) {
        if (const Status quit = driver->Quit(); !quit) return Succeeded(quit);
    }
    application.emplace(config);
    driver.emplace(*application);
    return Succeeded(application->Start());
}

testing::AssertionResult GameTest::Play(std::string_view script) {
    std::istringstream input{std::string(script)};
    std::ostringstream output;
    const Status played = RunScript(*driver, input, output);
    printed = output.str();
    return Succeeded(played);
}

}  // namespace vask
