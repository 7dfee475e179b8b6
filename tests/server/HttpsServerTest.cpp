#include "ServiceTest.h"
#include "base/codec/Base64.h"
#include "base/math/SecureRandom.h"
#include "base/store/Files.h"
#include "engine/net/HttpTransport.h"
#include "server/HttpsServer.h"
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

using HttpsServerFilesTest = ServiceTest;

TEST_F(HttpsServerFilesTest, EachBadCertificateOrKeyIsNamed) {
    const TestCertificate mine;
    const TestCertificate another;
    const std::string empty = folder.path() / "empty.pem";
    ASSERT_TRUE(WriteFile(empty, ""));
    const std::string missing = folder.path() / "missing.pem";
    const struct {
        std::string certificate;
        std::string key;
    } cases[] = {
        {missing, mine.keyFile()},
        {mine.certificateFile(), empty},
        {mine.certificateFile(), folder.path()},
        {mine.keyFile(), mine.keyFile()},
        {mine.certificateFile(), another.keyFile()},
    };
    for (const auto& [certificate, key] : cases) {
        HttpsServer server(*service, certificate, key);
        const Result<int> port = server.Bind("127.0.0.1", 0);
        ASSERT_FALSE(port) << certificate << " " << key;
        const std::string& atFault = certificate == mine.certificateFile() ? key : certificate;
        EXPECT_THAT(port.error().message, testing::HasSubstr(atFault));
    }
    HttpsServer server(*service, mine.certificateFile(), mine.keyFile());
    EXPECT_TRUE(server.Bind("127.0.0.1", 0));
}

}  // namespace
}  // namespace vask
