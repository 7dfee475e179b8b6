#include "ServiceTest.h"
#include "base/codec/Base64.h"
#include "base/math/SecureRandom.h"
#include "engine/net/HttpTransport.h"
#include "support/ServerProcess.h"

namespace vask {
namespace {

HttpResponse Exchange(const ServerProcess& server, const HttpRequest& request) {
    const std::shared_ptr<HttpTransport> transport = server.MakeTransport();
    transport->Send(1, request);
    return transport->Poll().at(0).response;
}

TEST(HttpsServerTest, ALargeSaveSurvivesAKillAndAnOversizedOneIsRefused) {
    ServerProcess server;
    ASSERT_TRUE(server.Start());
    const auto url = [&](std::string_view path) { return server.address() + std::string(path); };
    const auto upload = [&](const std::string& save) {
        const FormFields form = {{"pass", "secret234"}, {"uid", "a"}, {"savedata", save}, {"version", "28"}};
        return Exchange(server, HttpRequest::Post(url(Endpoint::kTakeOverPost), form)).status;
    };
    const std::string save =
        JsonCompressor::CompressJson(fmt::format(R"({{"noise":"{}"}})", EncodeBase64(SecureRandomBytes(60'000))));
    EXPECT_EQ(upload(save), 200);
    EXPECT_EQ(upload(std::string(kMaxRequestBytes, 'A')), 413);

    server.Kill();
    ASSERT_TRUE(server.Start());
    const FormFields query = {{"pass", "secret234"}, {"uid", "a"}, {"version", "28"}};
    const HttpResponse fetched = Exchange(server, HttpRequest::Get(url(Endpoint::kTakeOverGet), query));
    EXPECT_THAT(fetched.text, testing::HasSubstr(save));
}

}  // namespace
}  // namespace vask
