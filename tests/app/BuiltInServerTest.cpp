#include "app/BuiltInServer.h"

#include <gmock/gmock.h>

#include "protocol/Endpoints.h"
#include "support/TempFolder.h"

namespace vask {
namespace {

TEST(BuiltInServerTest, AnswersInOrderAsOfTheTimeAskedAndOnTheNextFrame) {
    const TempFolder folder;
    int64_t now = 1000;
    std::vector<HttpTransport::Finished> answers;
    {
        BuiltInServer server({.databaseFile = folder.path() / "data" / "server.db",
                              .assetsFolder = folder.path(),
                              .passwordRounds = 2,
                              .now = [&now] { return now; }});
        server.Ask(7, {.path = std::string(Endpoint::kTime)});
        now = 2000;  // The thread may not have come to the first yet; it answers as of the asking all the same.
        server.Ask(3, {.path = std::string(Endpoint::kTime)});
        EXPECT_THAT(server.TakeAnswers(), testing::IsEmpty()) << "answered a frame early";
        answers = server.TakeAnswers();
        EXPECT_THAT(server.TakeAnswers(), testing::IsEmpty());

        server.Ask(9, {.path = "/no/such/place"});
    }  // What was asked last is answered before the thread ends, though nobody takes it.

    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].ticket, 7u);
    EXPECT_EQ(answers[0].response.text, "1000");
    EXPECT_EQ(answers[1].ticket, 3u);
    EXPECT_EQ(answers[1].response.text, "2000");
}

}  // namespace
}  // namespace vask
