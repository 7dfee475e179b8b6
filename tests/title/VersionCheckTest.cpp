/*
 * Checks how the title reacts to the version that a server reports, and how a version string
 * becomes the number it is compared with. ParrotServer takes the place of the network: Send queues
 * the current answer for each request and Poll hands it out. The first test changes that answer
 * and restarts the game for each case, then looks for the start button or a dialog.
 */
#include "engine/net/HttpTransport.h"
#include "engine/system/Version.h"
#include "engine/ui/UiProbe.h"
#include "support/GameTest.h"
#include "title/VersionChecker.h"

namespace vask {
namespace {

/// Gives every request the same answer.
struct ParrotServer : HttpTransport {
    void Send(Ticket ticket, const HttpRequest&) override { finished.push_back({ticket, answer}); }
    // Exchanging the list for an empty one delivers each answer once.
    std::vector<Finished> Poll() override { return std::exchange(finished, {}); }

    HttpResponse answer;
    std::vector<Finished> finished;
};

using VersionCheckTest = GameTest;

TEST_F(VersionCheckTest, EachAnswerEndsInItsDialog) {
    const int own = VersionChecker::ConvertVersionString(ApplicationVersion());
    // fmt turns doubled braces into single ones, so 5 gives {"version":5}.
    const auto version = [](int number) { return fmt::format(R"({{"version":{}}})", number); };
    const struct {
        std::string body;
        std::string dialog;  ///< Empty when the player may start.
        bool isUnreadable = false;
    } cases[] = {
        {version(own), ""},
        {version(own + 1), "Update Required"},
        {version(-1), "Server Unavailable"},
        {"<html>", "Server Unavailable", true},
        {"{}", "Server Unavailable", true},
    };

    const auto server = std::make_shared<ParrotServer>();
    config.serverAddress = "https://example.org";
    config.engine.httpTransport = server;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.body);
        server->answer = HttpResponse::Answered(200, each.body);
        ASSERT_TRUE(Restart());
        EXPECT_EQ(static_cast<bool>(driver->Wait(0.2f)), !each.isUnreadable);  // A logged error fails the wait.
        // Takes the expected errors out of the log, so that they do not count against the next
        // case.
        log.Take(LogLevel::Error);
        EXPECT_EQ(static_cast<bool>(FindPressable("start")), each.dialog.empty());
        if (!each.dialog.empty()) {
            EXPECT_THAT(ObserveGame().texts, testing::Contains(each.dialog));
        }
    }
}

TEST_F(VersionCheckTest, AVersionIsItsDigits) {
    EXPECT_EQ(VersionChecker::ConvertVersionString("1.2.3"), 123);
    // A part that is not a number makes the whole version 0 and logs an error, which the failing
    // CheckLog below confirms.
    EXPECT_EQ(VersionChecker::ConvertVersionString("1.2b"), 0);
    EXPECT_FALSE(driver->CheckLog());
    log.Take(LogLevel::Error);
}

}  // namespace
}  // namespace vask
