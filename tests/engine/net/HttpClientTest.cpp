#include "engine/net/HttpClient.h"

#include <gmock/gmock.h>

#include "engine/net/Fetch.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

namespace vask {
namespace {

struct Caller : Component {
    Routine CallTwice(std::vector<HttpResult>* results) {
        const HttpRequest request = HttpRequest::Get("https://game.example/time");
        for (int call = 0; call < 2; ++call) {
            const HttpResponse response = co_await Fetch(request);
            results->push_back(response.result);
        }
    }
};

using HttpClientTest = EngineTest;

TEST_F(HttpClientTest, ARoutineGetsEachAnswerOnALaterFrame) {
    std::vector<HttpResult> results;
    Caller& caller = AddObject("caller").Add<Caller>();
    caller.StartRoutine(caller.CallTwice(&results));
    EXPECT_THAT(results, testing::IsEmpty());
    StepFrames(3);
    EXPECT_THAT(results, testing::ElementsAre(HttpResult::ConnectionError, HttpResult::ConnectionError));
}

TEST_F(HttpClientTest, AnAnswerToNobodyIsDropped) {
    std::vector<HttpResult> results;
    Caller& caller = AddObject("caller").Add<Caller>();
    caller.StartRoutine(caller.CallTwice(&results));
    HttpClient::Get().Send({}, {&caller, [](const HttpResponse&) { ADD_FAILURE(); }});
    Destroy(caller.object());
    Stage::Get().DestroyDoomed();
    StepFrames(3);
    EXPECT_THAT(results, testing::IsEmpty());
    EXPECT_FALSE(HttpClient::Get().isBusy());
}

}  // namespace
}  // namespace vask
